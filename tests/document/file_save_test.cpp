// Saves into the file itself, by a user who may write a return but cannot
// give a new file its owner and group: cut short at any step, in the
// folders users share a return in, the file holds the old return, the new
// one, or a mark that the open refuses, naming the whole copy its owner may
// open; what such a save makes beside the file lets in whom the return
// lets in; the open reads no copy; a disk that cannot take room ahead.
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/SaveTestSupport.h"

#include "document/ReturnFile.h"

#include <chrono>
#include <fcntl.h>
#include <iostream>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>

namespace t1::test {
namespace {

class FileSaveTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        set("ID", "first_name", "Olga");
        oldReturn = returnFileBytes();
        set("ID", "first_name", "Nadia");
        set("T4", "employer_name1", "Nadia's employer, whose name makes the new return the longer");
        newReturn = returnFileBytes();
        ASSERT_GT(newReturn.size(), oldReturn.size());
    }
    std::string oldReturn, newReturn;
};

// Where a save is cut short, as a kill ends it: before the `nth` step of
// its kind, or, with `written`, once that step's write has put that many of
// its bytes in (counted from the end when negative).
struct Cut {
    SaveStep::What at;
    int nth = 1;
    std::optional<long> written = std::nullopt;
};
std::ostream& operator<<(std::ostream& out, const Cut& c) {
    out << "step " << static_cast<int>(c.at) << " (" << c.nth << ")";
    if (c.written) out << ", " << *c.written << " bytes written";
    return out;
}
struct CutShort {
    static inline Cut cut{SaveStep::CopyWrite};
    static inline int seen = 0;
    static void before(const SaveStep& step) {
        if (step.what != cut.at || ++seen != cut.nth) return;
        if (cut.written && step.fd >= 0) {
            const long n = *cut.written >= 0 ? *cut.written : static_cast<long>(step.bytes.size()) + *cut.written;
            (void)!::pwrite(step.fd, step.bytes.data(), static_cast<size_t>(n), step.at);
        }
        ::_exit(9);
    }
};
// A save of `bytes` over `f` by `as`, cut short there: true when it was.
bool saveCutShort(const std::string& f, const std::string& bytes, const User& as, const Cut& cut) {
    Child saving(
        [&](std::string&) {
            CutShort::cut = cut;
            CutShort::seen = 0;
            beforeSaveStep = &CutShort::before;
            writeFileAtomically(f, bytes);
            return 1;   // (the step never came)
        },
        as);
    return saving.finish() == 9;
}

// The folders users share a return in, and who saves alice's return there
// into the file itself.
struct SharedFolder {
    const char* what;
    mode_t mode;
    uid_t owner;
    gid_t group;
    std::string defaultList, list;   // the folder's
    gid_t fileGroup;                 // the return's (alice's), its mode and its list
    mode_t fileMode;
    std::string fileList;
    User saver;
};
std::vector<SharedFolder> sharedFolders() {
    const std::string carolToo =
        accessListBytes({{kOwner, 6}, {kNamedUser, 6, kCarol.uid}, {kOwningGroup, 0}, {kMask, 6}, {kOthers, 0}});
    const std::string carolTooGroupReads =
        accessListBytes({{kOwner, 6}, {kNamedUser, 6, kCarol.uid}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}});
    return {
        {"the group's setgid folder, whose default list lets dan read, saved by bob of the group", 02775, kAlice.uid,
         kShared, accessListBytes({{kOwner, 7}, {kNamedUser, 4, kDan.uid}, {kOwningGroup, 7}, {kMask, 7}, {kOthers, 5}}),
         "", kShared, 0660, "", kBob},
        {"a sticky folder for everyone, saved by carol, whom the return's list lets write", 01777, 0, 0, "", "",
         kAlice.gid, 0600, carolToo, kCarol},
        {"alice's folder, whose list lets carol write, saved by carol", 0775, kAlice.uid, kAlice.gid, "",
         accessListBytes({{kOwner, 7}, {kNamedUser, 7, kCarol.uid}, {kOwningGroup, 7}, {kMask, 7}, {kOthers, 5}}),
         kAlice.gid, 0640, carolTooGroupReads, kCarol},
    };
}
std::string shareFolder(const TempDir& tmp, const std::string& name, const SharedFolder& s) {
    const std::string folder = caseFolder(tmp, name, s.owner, s.group, s.mode);
    if (!s.list.empty())
        EXPECT_EQ(::lsetxattr(folder.c_str(), "system.posix_acl_access", s.list.data(), s.list.size(), 0), 0);
    if (!s.defaultList.empty())
        EXPECT_EQ(::lsetxattr(folder.c_str(), "system.posix_acl_default", s.defaultList.data(), s.defaultList.size(), 0),
                  0);
    return folder;
}

// The files beside the return (and itself) that hold something and that
// `as` may open to read.
std::vector<std::string> readableBy(const std::string& folder, const User& as) {
    std::vector<std::string> found;
    Child looks(
        [&](std::string& said) {
            for (const std::string& name : namesIn(folder)) {
                const std::string p = folder + "/" + name;
                struct stat st {};
                if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) continue;
                const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW);
                if (fd >= 0) said += name + "\n";
                if (fd >= 0) ::close(fd);
            }
            return 0;
        },
        as);
    looks.finish();
    for (size_t at = 0, end; (end = looks.said.find('\n', at)) != std::string::npos; at = end + 1)
        found.push_back(looks.said.substr(at, end - at));
    return found;
}

TEST_F(FileSaveTest, CutShortAtAnyStepInASharedFolderTheFileIsTheOldReturnTheNewOneOrAMarkNamingACopyItsOwnerOpens) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as users of their own";
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    using S = SaveStep;
    const Cut cuts[] = {
        {S::CopyWrite},     {S::CopyWrite, 1, 1},  {S::CopyWrite, 1, -1}, {S::CopyFlush},      {S::CopyLink},
        {S::CopyUnlinkMade}, {S::FolderFlush},     {S::Reserve},          {S::Mark},           {S::Mark, 1, 1},
        {S::Mark, 1, 4},    {S::Mark, 1, 7},       {S::Mark, 1, 30},      {S::Mark, 1, -1},    {S::MarkFlush},
        {S::Rest},          {S::Rest, 1, 1},       {S::Rest, 1, 4096},    {S::Rest, 1, -1},    {S::Truncate},
        {S::RestFlush},     {S::Head},             {S::Head, 1, 1},       {S::Head, 1, 30},    {S::Head, 1, -8},
        {S::Head, 1, -1},   {S::HeadFlush},        {S::CopyRemove},       {S::FolderFlush, 2},
    };
    int k = 0;
    for (const SharedFolder& shared : sharedFolders()) {
        std::map<std::string, int> left;   // what the cuts left, counted
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(shared.what);
            SCOPED_TRACE(::testing::Message() << cut);
            const std::string folder = shareFolder(tmp, "case" + std::to_string(k++), shared), f = folder + "/a.X24";
            plantReturn(f, oldReturn, kAlice.uid, shared.fileGroup, shared.fileMode, shared.fileList);
            const Access before = accessOf(f);
            ASSERT_TRUE(saveCutShort(f, newReturn, shared.saver, cut)) << "the step never came";

            // Nothing beside the return lets in whom the return keeps out.
            EXPECT_EQ(readableBy(folder, kDan), std::vector<std::string>{});
            // Alice's open gives the old or the new return, or refuses and
            // names a copy she may open that holds the new one, which she
            // saves over the file; then her saves land, each at once.
            Child alice(
                [&](std::string& said) {
                    const std::string now = slurp(f);
                    if (now != oldReturn && now != newReturn) {
                        ui->alertsShown.clear();
                        if (thisWorkBook->openFile(f)) return 2;
                        const std::optional<SaveMark> mark = saveMarkOf(f);
                        said = ui->lastAlertBody();
                        if (!mark || !mark->there || said != markedFileRefusal(f, *mark)) return 3;
                        if (readWholeFile(mark->copy, &said) != newReturn) return 4;
                        if (!writeFileAtomically(f, newReturn, &said) || slurp(f) != newReturn) return 5;
                    }
                    for (int save = 0; save < 3; ++save) {
                        const auto start = std::chrono::steady_clock::now();
                        if (!writeFileAtomically(f, "alice's save " + std::to_string(save), &said)) return 10 + save;
                        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) return 20 + save;
                    }
                    return 0;
                },
                kAlice);
            const std::string now = slurp(f);
            ++left[now == oldReturn ? "the old return" : now == newReturn ? "the new return" : "a mark"];
            EXPECT_EQ(alice.finish(), 0) << "2: a torn file opened; 3: no copy named; 4: the copy is not the new "
                                            "return; 5: not saved over; 1x: refused; 2x: slow: "
                                         << alice.said;
            // The saver's next save lands, and takes away what the cut left.
            Child again([&](std::string& said) { return writeFileAtomically(f, "saved again", &said) ? 0 : 1; },
                        shared.saver);
            EXPECT_EQ(again.finish(), 0) << again.said;
            EXPECT_EQ(slurp(f), "saved again");
            EXPECT_EQ(accessOf(f), before);
            EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.X24"});
        }
        std::cout << "(" << shared.what << ":";
        for (const auto& [what, count] : left) std::cout << " " << what << " " << count;
        std::cout << ")\n";
        // Each outcome is met: the cuts reach every stage of the save.
        EXPECT_EQ(left.size(), 3u);
    }
}

TEST_F(FileSaveTest, TheCopyAndTheLockLetInWhomTheReturnLetsInAndItsOwnerWhateverTheFoldersDefault) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as users of their own";
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::vector<SharedFolder> folders = sharedFolders();
    for (size_t k = 0; k < folders.size(); ++k) {
        const SharedFolder& shared = folders[k];
        SCOPED_TRACE(shared.what);
        const std::string folder = shareFolder(tmp, "case" + std::to_string(k), shared), f = folder + "/a.X24";
        plantReturn(f, oldReturn, kAlice.uid, shared.fileGroup, shared.fileMode, shared.fileList);
        ASSERT_TRUE(saveCutShort(f, newReturn, shared.saver, {SaveStep::Rest}));
        const std::optional<SaveMark> mark = saveMarkOf(f);
        ASSERT_TRUE(mark && mark->there);
        // The copy is the saver's, with an entry for alice, and lets in no
        // group the return does not.
        struct stat st {};
        ASSERT_EQ(::stat(mark->copy.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, shared.saver.uid);
        const std::optional<std::string> list = attributeOf(mark->copy, "system.posix_acl_access");
        ASSERT_TRUE(list);
        bool alices = false;
        for (const AccessEntry& e : accessEntries(*list)) {
            EXPECT_FALSE(e.tag == kNamedUser && e.id == kDan.uid) << "the folder's default list";
            alices = alices || (e.tag == kNamedUser && e.id == kAlice.uid && e.perm == 6);
        }
        EXPECT_TRUE(alices);
        for (const gid_t group : groupsLetIn(mark->copy)) EXPECT_EQ(group, shared.fileGroup);
        // The lock file the cut save left: alice and the saver may open it
        // (and save at once), dan may not.
        const std::string lock = saveLockFileOf(f);
        ASSERT_TRUE(std::filesystem::exists(lock));
        for (const User& as : {kAlice, shared.saver, kDan}) {
            Child opens([&](std::string&) { return ::open(lock.c_str(), O_RDWR) >= 0 ? 0 : 1; }, as);
            EXPECT_EQ(opens.finish(), as.uid == kDan.uid ? 1 : 0) << as.uid;
        }
        for (const gid_t group : groupsLetIn(lock)) EXPECT_EQ(group, shared.fileGroup);
    }
}

TEST_F(FileSaveTest, TheOpenRefusesAMarkedFileNamingItsCopyAndReadsNoCopyBesideAWholeOne) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as users of their own";
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::string folder = caseFolder(tmp, "shared", kAlice.uid, kShared, 02775), f = folder + "/a.X24";
    plantReturn(f, oldReturn, kAlice.uid, kShared, 0660);
    const Access before = accessOf(f);
    ASSERT_TRUE(saveCutShort(f, newReturn, kBob, {SaveStep::Rest}));
    const std::optional<SaveMark> mark = saveMarkOf(f);
    ASSERT_TRUE(mark && mark->there);
    const std::string copy = mark->copy;
    EXPECT_EQ(folderOf(copy), folder);
    EXPECT_EQ(lastComponent(copy).rfind(".a.X24.t1whole-", 0), 0u) << copy;

    // Refused, naming the copy; while a save holds the file's save lock,
    // that a save is under way.
    EXPECT_FALSE(thisWorkBook->openFile(f));
    EXPECT_EQ(ui->lastAlertBody(),
              "Cannot open " + f + ": a save of it by user 62002 was cut short while it wrote into the file, which "
              "holds no return now, only the mark of that save. The whole return that save wrote is kept in " + copy +
              ": open that copy and save it over this file, or under a name of your own.");
    {
        SaveLock saving;
        ASSERT_EQ(saving.take(f), SaveLock::Outcome::Taken);
        EXPECT_FALSE(thisWorkBook->openFile(f));
        EXPECT_EQ(ui->lastAlertBody(), "Cannot open " + f + ": a save of it is under way (another window or program "
                                       "holds its save lock), writing into the file itself, which holds no return "
                                       "until that save ends. Open it again once the save has ended.");
    }
    // The copy opens as any return does.
    ui->alertsShown.clear();
    ASSERT_TRUE(thisWorkBook->openFile(copy)) << ui->lastAlertBody();
    EXPECT_EQ(field("ID", "first_name")->value, "Nadia");

    // Alice saves over the marked file: it lands, and the copy is kept; a
    // copy beside a whole file changes no open's words, and the next save
    // takes it away.
    Child alice([&](std::string& said) { return writeFileAtomically(f, oldReturn, &said) ? 0 : 1; }, kAlice);
    EXPECT_EQ(alice.finish(), 0) << alice.said;
    EXPECT_TRUE(std::filesystem::exists(copy));
    ui->alertsShown.clear();
    EXPECT_TRUE(thisWorkBook->openFile(f));
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
    EXPECT_EQ(field("ID", "first_name")->value, "Olga");
    Child bob([&](std::string& said) { return writeFileAtomically(f, newReturn, &said) ? 0 : 1; }, kBob);
    EXPECT_EQ(bob.finish(), 0) << bob.said;
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.X24"});
    EXPECT_EQ(accessOf(f), before);

    // A mark a write left in part names the copy of that save, not an older
    // one of the same length beside it.
    const std::string older = folder + "/.a.X24.t1whole-0lder0";
    spit(older, newReturn);
    ASSERT_EQ(::chown(older.c_str(), kBob.uid, kShared), 0);
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, older.c_str(), longAgo, 0), 0);
    for (const Cut cut : {Cut{SaveStep::Mark, 1, 1}, Cut{SaveStep::Mark, 1, 3}, Cut{SaveStep::Mark, 1, 12},
                          Cut{SaveStep::Head, 1, 20}, Cut{SaveStep::Head, 1, -3}, Cut{SaveStep::Head, 1, -1}}) {
        SCOPED_TRACE(::testing::Message() << cut);
        plantReturn(f, oldReturn, kAlice.uid, kShared, 0660);
        const std::vector<std::string> had = namesIn(folder);
        ASSERT_TRUE(saveCutShort(f, newReturn, kBob, cut));
        std::string made;
        for (const std::string& name : namesIn(folder))
            if (std::find(had.begin(), had.end(), name) == had.end() && name.find("t1whole-") != std::string::npos)
                made = folder + "/" + name;
        const std::optional<SaveMark> named = saveMarkOf(f);
        ASSERT_TRUE(named);
        EXPECT_EQ(named->copy, made);
        EXPECT_FALSE(thisWorkBook->openFile(f));
        std::filesystem::remove(made);
    }
}

TEST_F(FileSaveTest, ASmallReturnBesideAThousandCopyNamesOpensAtOnce) {
    // Each name a link to one sparse file of 64 MB: no open reads them.
    const std::string f = tmp.file("a.X24"), big = tmp.file("big");
    spit(f, oldReturn);
    {
        const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 64LL * 1024 * 1024), 0);
        ::close(fd);
    }
    std::string first;
    for (int i = 0; i < 1000; ++i) {
        char letters[8];
        std::snprintf(letters, sizeof letters, "X%05d", i);
        const std::string name = tmp.file(std::string(".a.X24.t1whole-") + letters);
        ASSERT_EQ(::link(big.c_str(), name.c_str()), 0);
        if (first.empty()) first = name;
    }
    auto timedOpen = [&] {
        const auto start = std::chrono::steady_clock::now();
        const bool opened = thisWorkBook->openFile(f);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(3));
        return opened;
    };
    ui->alertsShown.clear();
    EXPECT_TRUE(timedOpen());
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
    // A mark cut short before it names its copy: the copies are looked at by
    // name only.
    spit(f, std::string(1, '\0') + "X0" + oldReturn.substr(3));
    EXPECT_FALSE(timedOpen());
    EXPECT_NE(ui->lastAlertBody().find(".a.X24.t1whole-X0"), std::string::npos) << ui->lastAlertBody();
}

TEST_F(FileSaveTest, OnADiskThatCannotTakeRoomAheadTheFileGrowsAndAFullDiskLeavesTheOldReturnWhole) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to mount a disk and save as users of their own";
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::string image = tmp.file("ext2.img"), disk = tmp.file("disk");
    std::filesystem::create_directory(disk);
    const std::string carolToo =
        accessListBytes({{kOwner, 6}, {kNamedUser, 6, kCarol.uid}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}});
    // The disk is mounted for a process of its own (in a namespace of its
    // own, so no other sees it and it goes with the process).
    Child onDisk([&](std::string& said) {
        auto no = [&](int status, const std::string& why) {
            said = why;
            return status;
        };
        {
            const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::ftruncate(fd, 2 * 1024 * 1024) != 0) return 77;
            ::close(fd);
        }
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            std::system(("mkfs.ext2 -q -F -m 0 -b 1024 " + image + " >/dev/null 2>&1").c_str()) != 0 ||
            std::system(("mount -o loop " + image + " " + disk + " >/dev/null 2>&1").c_str()) != 0)
            return 77;
        if (::chmod(disk.c_str(), 0777) != 0) return 3;
        const std::string f = disk + "/a.X24";
        plantReturn(f, oldReturn, kAlice.uid, kAlice.gid, 0640, carolToo);
        const Access before = accessOf(f);
        // With room enough, carol's save grows the file past its end and
        // lands: the disk takes no room ahead.
        static int grew;
        grew = 0;
        Child carol(
            [&](std::string& refusal) {
                beforeSaveStep = [](const SaveStep& step) { grew += step.what == SaveStep::Grow; };
                return writeFileAtomically(f, newReturn, &refusal) && grew == 1 ? 0 : 1;
            },
            kCarol);
        if (carol.finish() != 0) return no(4, "not saved, or not grown: " + carol.said);
        if (slurp(f) != newReturn || !(accessOf(f) == before)) return no(5, "not the new return, kept as it was");

        // A full disk, with room for the copy but not for the file's growth.
        const std::string old(40 * 1024, 'o'), bigger(120 * 1024, 'n'), filler = disk + "/filler";
        plantReturn(f, old, kAlice.uid, kAlice.gid, 0640, carolToo);
        {
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string block(1024, 'f');
            off_t at = 0;
            while (::pwrite(fd, block.data(), block.size(), at) == static_cast<ssize_t>(block.size())) at += 1024;
            // Room for the copy (and its indirect block) and half the growth.
            if (::ftruncate(fd, at - static_cast<off_t>((122 + 40) * 1024)) != 0) return 6;
            ::fsync(fd);
            ::close(fd);
        }
        Child full([&](std::string& refusal) { return writeFileAtomically(f, bigger, &refusal) ? 1 : 0; }, kCarol);
        if (full.finish() != 0) return no(7, "saved on a full disk");
        if (full.said.find("the disk is full") == std::string::npos) return no(8, full.said);
        if (slurp(f) != old) return no(9, "the old return is not whole");
        if (namesIn(disk) != std::vector<std::string>{"a.X24", "filler", "lost+found"})
            return no(10, "left beside it: " + std::to_string(namesIn(disk).size()) + " names");
        return 0;
    });
    const int status = onDisk.finish();
    if (status == 77) GTEST_SKIP() << "no ext2 disk can be made and mounted here";
    EXPECT_EQ(status, 0) << onDisk.said;
}

TEST_F(FileSaveTest, AStoppedWaitForAnotherSaveOfAPrintedPdfSpeaksOfThePdf) {
    const std::string pdf = tmp.file("a.pdf");
    spit(pdf, "an earlier print");
    passwd* me = ::getpwuid(::geteuid());
    const std::string mine = me ? me->pw_name : "user " + std::to_string(::geteuid());
    SaveLock other;
    ASSERT_EQ(other.take(pdf), SaveLock::Outcome::Taken);
    ui->stopWaitingAfter = 2;
    std::string refusal;
    EXPECT_FALSE(writeFileAtomically(pdf, "%PDF-1.4", &refusal, {}, "the PDF"));
    EXPECT_EQ(refusal, pdf + " was not written, since you stopped waiting for another save of it to end: it was left "
                             "as it is, and the PDF was not written. Nothing of the return was lost.");
    EXPECT_EQ(ui->waitsBegun, std::vector<std::string>{"another save of a.pdf to end (its lock file, .a.pdf.save-lock, "
                                                       "is " + mine + "'s).\n\nStop waiting ends the wait: the PDF is "
                                                       "not written, and a.pdf is left as it is."});
    EXPECT_EQ(slurp(pdf), "an earlier print");
}

} // namespace
} // namespace t1::test
