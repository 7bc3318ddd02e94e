#include "Monkey.h"

namespace kestrova {
namespace {

using MonkeyEyes = Monkey;

QQuickItem* Cover(const QByteArray& qml)
{
    static int count = 0;
    const QString name = Format("MonkeyCover{0}", ++count);
    Templates::Instance()->Add(name, "import QtQuick\nimport Kestrova.Engine\n" + qml);
    return Templates::Instance()->Create(name, Stage::Instance()->LayerItem(Layer::Alerts));
}

TEST_F(MonkeyEyes, SeeNothingToTapUnderAnOverlayThatTakesEveryPress)
{
    LaunchSignedIn();
    ASSERT_FALSE(Reachable().isEmpty());

    QQuickItem* glass = Cover("Item { anchors.fill: parent; opacity: 0.01; MouseArea { anchors.fill: parent } }");
    Frames(2);
    EXPECT_TRUE(Reachable().isEmpty());

    glass->setVisible(false);
    Frames(2);
    EXPECT_FALSE(Reachable().isEmpty());
}

TEST_F(MonkeyEyes, SeeTheScreenShutByADialogWhoseButtonAloneTakesTaps)
{
    LaunchSignedIn();
    ASSERT_TRUE(ScreenTakesTaps());

    QQuickItem* dialog = Cover("Item { anchors.fill: parent; MouseArea { anchors.fill: parent } "
                               "Button { anchors.centerIn: parent; width: 300; height: 120; text: 'OK' } }");
    Frames(2);
    EXPECT_FALSE(Reachable().isEmpty()) << "its button is there to tap";
    EXPECT_FALSE(ScreenTakesTaps()) << "but the screen beneath takes none";

    dialog->setVisible(false);
    Frames(2);
    EXPECT_TRUE(ScreenTakesTaps());
}

TEST_F(MonkeyEyes, SeeAKeyShownAsItStands)
{
    LaunchSignedIn();
    ASSERT_EQ(BadTexts(), QStringList());

    Cover("Column { Label { text: 'TXT_NAVBAR_HOME' } Label { text: 'ANA_SAYFA' } Label { textKey: 'NO_SUCH_KEY_HERE' "
          "} Label { text: 'COUNTRY_TR(+90)' } Label { text: 'Kod: TXT_CODE' } Label { text: 'Hata: CodeExpired' } "
          "Label { text: 'ERROR_TITLE' } }");
    Frames(2);
    EXPECT_THAT(BadTexts(), testing::UnorderedElementsAre(
                                "the key TXT_NAVBAR_HOME stands as a text", "the key NO_SUCH_KEY_HERE stands as a text",
                                "the key COUNTRY_TR stands as a text", "the key TXT_CODE stands as a text",
                                "the key CodeExpired stands as a text", "the key ERROR_TITLE stands as a text"));
}

} // namespace
} // namespace kestrova
