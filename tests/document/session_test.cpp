// The document holds the session: the two returns and the on/off switches
// the model reads through session().
#include "model/Session.h"
#include "tests/support/ModelFixture.h"

#include "document/Session.h"
#include "document/WorkBook.h"

#include <tuple>

namespace t1::test {
namespace {

auto state(const Session& s) {
    return std::make_tuple(s.taxpayers.size(), s.taxpayerNumber, s.currTaxpayer, s.developing, s.CCRAEPS,
                           s.NetfileIsReady, s.PrintIsReady, s.CRATDDIsReady,
                           s.ENOAIsReady, s.ReFileIsReady, s.MJIsReady, s.T1134IsReady, s.printWatermark,
                           s.ShowFormOnHold, s.initAllForm);
}

class DocumentSession : public TestModel {};

TEST_F(DocumentSession, TheModelReadsTheDocumentsSessionAndResetStartsItOver) {
    Session& own = session();
    ASSERT_EQ(own.taxpayers.size(), 2u);

    // A workbook made on its own (as a rule does) leaves the returns in place.
    {
        WorkBook book;
        EXPECT_EQ(&session(), &own);
        EXPECT_EQ(session().taxpayers.size(), 2u);
    }

    own.taxpayerNumber = 2;
    own.currTaxpayer = 1;
    own.developing = own.CCRAEPS = own.initAllForm = own.ShowFormOnHold = true;
    own.NetfileIsReady = own.MJIsReady = own.printWatermark = false;
    ASSERT_EQ(taxpayerAt(1), currentReturn());

    resetModel();
    EXPECT_EQ(state(session()), state(Session{}));
    EXPECT_EQ(currentReturn(), nullptr);

    // What was set while no document existed is not the next document's.
    session().developing = true;
    session().taxpayerNumber = 2;
    init_define();
    EXPECT_EQ(state(session()), state(Session{}));
}

} // namespace
} // namespace t1::test
