/*
 * Keeps a per-user working copy of the application's config folder in the cache.
 * getConfigDirectory() picks the cache root and hands over to prepareConfigFolder(), which first
 * compares the recorded time stamp and then, only if that matches, the digests from readManifest()
 * through firstAltered(). When either check fails, copyTree() fills a side folder that takes the
 * old copy's place, and the stamp is written last. Failures do not throw: they are gathered as
 * alerts and log lines in the returned ConfigFolder.
 */
#include "app/AppConfig.h"

#include "document/Product.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace t1app {

// An identifier without a dot counts as one component; one that ends in a dot has an empty last
// component and falls back to "T1". At exactly 12 characters the two slices join into the whole
// name again.
QString identifierFolder(const QString& identifier) {
    QString last = identifier.section('.', -1);
    if (last.isEmpty()) last = QStringLiteral("T1");
    if (last.size() < 12) return last;
    return last.left(10) + last.right(2);
}

// This is the time of the folder itself, cut to the minute. Editing a file in place normally
// leaves it unchanged, which is why a matching stamp is still followed by the digest check.
QString folderStamp(const QString& folder) {
    return QFileInfo(folder).lastModified().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

bool copyTree(const QString& from, const QString& to, QString* error) {
    QDir src(from);
    if (!src.exists()) {
        if (error) *error = QStringLiteral("The folder %1 does not exist.").arg(from);
        return false;
    }
    if (!QDir().mkpath(to)) {
        if (error) *error = QStringLiteral("Cannot create the folder %1.").arg(to);
        return false;
    }
    // One bulk copy of the whole tree: the system copies each file's bytes,
    // with no temporary file per file.
    namespace fs = std::filesystem;
    std::error_code ec;
    // No symlink option is given, so links in the source are followed and arrive as ordinary
    // files, which firstAltered() insists on. A failure midway leaves a partial tree for the
    // caller to remove.
    fs::copy(fs::path(QFile::encodeName(from).toStdString()), fs::path(QFile::encodeName(to).toStdString()),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        if (error) *error = QStringLiteral("%1: %2").arg(from, QString::fromStdString(ec.message()));
        return false;
    }
    return true;
}

namespace {

bool makeFolder(const QString& path, ConfigFolder& out) {
    if (QDir(path).exists()) return true;
    if (QDir().mkpath(path)) return true;
    out.alerts << QStringLiteral("Create folder error: %1").arg(QStringLiteral("Cannot create the folder %1.").arg(path));
    return false;
}

// An unreadable stamp reads as empty, which differs from a real stamp and so leads to a new copy.
QString readStamp(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool writeStamp(const QString& file, const QString& stamp) {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then
    // returns false and leaves the earlier file in place.
    f.write(stamp.toUtf8());
    return f.commit();
}

} // namespace

QByteArray fileDigest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return h.result().toHex();
}

Manifest readManifest(const QString& folder) {
    Manifest m;
    const QString root = QDir::cleanPath(folder) + "/";
    QFile f(root + kManifestFile);
    if (f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            // "AB12  form.lst" has its gap at 4, giving the key "form.lst" and the value "ab12";
            // lower case matches what fileDigest() returns. Blank lines and lines without the
            // double space are skipped, and a repeated path keeps its last digest.
            const int gap = line.indexOf("  ");
            if (gap <= 0) continue;
            m.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap).toLower());
        }
        return m;
    }
    // Without a manifest file the source folder is its own reference, so each check hashes the
    // source as well as the copy.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        m.insert(path.mid(root.size()), fileDigest(path));
    }
    return m;
}

QString firstAltered(const QString& copy, const Manifest& manifest, const QString& resourceConfig) {
    const QString root = QDir::cleanPath(copy) + "/";
    const QString res = QDir::cleanPath(resourceConfig) + "/";
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it) {
        if (!QFileInfo::exists(res + it.key())) continue;
        // The digest comes last in the test below, so a missing file or a link is reported without
        // reading any content.
        const QFileInfo fi(root + it.key());
        // A link in the copy is not the application's file, whatever it points to.
        if (fi.isSymLink() || !fi.isFile() || fileDigest(fi.filePath()) != it.value()) return it.key();
    }
    return {};
}

ConfigFolder prepareConfigFolder(const QString& cacheRoot, const QString& identifier, const QString& versionFolder,
                                 const QString& resourceConfig) {
    ConfigFolder out;
    QString base = QDir::cleanPath(cacheRoot) + "/" + identifierFolder(identifier);
    makeFolder(base, out);
    base += "/" + versionFolder;
    makeFolder(base, out);
    const QString target = base + "/config";
    // Set before the copy is attempted, so the caller gets the path even when copying fails; the
    // alerts tell the two outcomes apart.
    out.path = target + "/";
    const QString stampFile = base + "/timeStamp.cfg";
    // Taken before copying: if the source gets a later stamp during the copy, the recorded one no
    // longer matches and the next start copies again.
    const QString stamp = folderStamp(resourceConfig);

    const bool stamped = QFile::exists(stampFile);
    if (stamped && readStamp(stampFile) == stamp && QDir(target).exists()) {
        // Only the application's own pages and templates are used.
        const QString altered = firstAltered(target, readManifest(resourceConfig), resourceConfig);
        if (altered.isEmpty()) return out;
        out.logLines << QStringLiteral("The working copy of %1 is not the application's own; copied afresh").arg(altered);
    }

    // Copy into a fresh folder beside the old copy; the old copy goes only
    // once the new one is complete.
    const QString fresh = base + "/config.new";
    // An interrupted run may have left this folder behind. copyTree() merges into an existing
    // folder, so stale files would otherwise survive into the new copy.
    QDir(fresh).removeRecursively();
    QString error;
    if (!copyTree(resourceConfig, fresh, &error)) {
        QDir(fresh).removeRecursively();
        out.logLines << QStringLiteral("Error copying files: %1").arg(error);
        out.alerts << QStringLiteral("Error copying files: %1").arg(error);
        return out;
    }
    // The rename below needs the target name free. If the program stops between the removal and
    // the rename, the target is missing, and the exists() test above forces a copy even though the
    // stamp may match.
    QDir old(target);
    if (old.exists() && !old.removeRecursively()) {
        QDir(fresh).removeRecursively();
        error = QStringLiteral("Cannot remove the old folder %1.").arg(target);
        out.logLines << QStringLiteral("Error copying files: %1").arg(error);
        out.alerts << QStringLiteral("Error copying files: %1").arg(error);
        return out;
    }
    if (!QDir().rename(fresh, target)) {
        error = QStringLiteral("Cannot rename %1 to %2.").arg(fresh, target);
        out.logLines << QStringLiteral("Error copying files: %1").arg(error);
        out.alerts << QStringLiteral("Error copying files: %1").arg(error);
        return out;
    }
    out.copied = true;
    // The new copy is usable without its stamp, so this is logged and not alerted; at worst the
    // next start copies again.
    if (!writeStamp(stampFile, stamp)) out.logLines << QStringLiteral("Cannot write %1").arg(stampFile);
    return out;
}

QString resourceFolder(const QString& executableDir) {
    const QString beside = QDir::cleanPath(executableDir);
    // The presence of form.lst decides, and the folder beside the executable wins over the
    // installed one: /usr/bin leads to /usr/share/t1 only if /usr/bin/config/form.lst is absent.
    // If neither is found, the first folder is returned unverified.
    if (QFileInfo::exists(beside + "/config/form.lst")) return beside;
    const QString installed = QDir::cleanPath(executableDir + "/../share/t1");
    if (QFileInfo::exists(installed + "/config/form.lst")) return installed;
    return beside;
}

ConfigFolder getConfigDirectory(const QString& appDir) {
    // The generic cache location carries no application name, so identifierFolder() supplies the
    // separation from other programs.
    QString cache = QStandardPaths::standardLocations(QStandardPaths::GenericCacheLocation).value(0);
    if (cache.isEmpty()) cache = QDir::homePath() + "/.cache";
    return prepareConfigFolder(cache, QString::fromLatin1(kAppIdentifier), QString::fromStdString(t1::versionFolderName()),
                               QDir::cleanPath(appDir) + "/config");
}

} // namespace t1app
