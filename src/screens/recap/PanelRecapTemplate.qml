import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Recap

PanelRecap {
    id: root

    viewRecapTwo: two
    viewRecapFour: four
    viewRecapFive: five
    viewRecapSix: six
    viewRecapSeven: seven
    viewRecapEight: eight
    viewRecapNine: nine
    viewRecapTen: ten
    objPoint: cardPoints
    btnShare: share
    btnSkip: skip

    Backdrop {}
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.edge; bottomMargin: Theme.edge }
            spacing: Theme.gap

            RowLayout {
                Title { textKey: "TXT_PANEL_RECAP_TITLE"; Layout.fillWidth: true; shrink: true }
                Pill { id: cardPoints; icon: "style"; ink: Theme.gold; textKey: "TXT_PANEL_RECAP_VIEWTEN_TITLE" }
            }
            Item {
                visible: root.empty
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyState { anchors.centerIn: parent; icon: "hourglass_empty"; textKey: "TXT_PANEL_RECAP_EMPTY" }
            }
            ScrollSwipeTemplate {
                // A finger turns the pages; arrows would lie over the cards.
                arrows: false
                visible: !root.empty
                Layout.fillWidth: true
                Layout.fillHeight: true

                ViewRecapTwo {
                    id: two
                    txtUserQuestionOfTheDay: questions.figure
                    txtUserSessionTime: minutes.figure
                    txtViewSessionCount: visits.figure

                    RecapPage {
                        anchors.fill: parent
                        icon: "schedule"
                        tone: Theme.info
                        titleKey: "TXT_PANEL_RECAP_VIEWTWO_TITLE"

                        RecapFigure { id: minutes; captionKey: "TXT_PANEL_RECAP_VIEWTWO_TIME" }
                        RecapFigure { id: visits; captionKey: "TXT_PANEL_RECAP_VIEWTWO_VISITS" }
                        RecapFigure { id: questions; captionKey: "TXT_PANEL_RECAP_VIEWTWO_QUESTIONS"; ink: Theme.action }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapFour {
                    id: four
                    objectVs: placeCard
                    txtVsRank: place.figure
                    txtVsTopWeeklyPointWeek: bestWeek
                    txtVsTopWeeklyPoint: bestPoints
                    txtVsGeneralPoint: total.figure
                    objVsVfx: placeGlow
                    objectTheFirstThree: podium
                    imgThreeRank: medal
                    txtThreeTopWeeklyPoint: podiumPoints
                    txtThreeTopWeeklyPointWeek: podiumWeek
                    txtThreeGeneralPoint: podiumTotal.figure
                    objFirstThreeVfx: podiumGlow
                    txtUserTeamName: team
                    spriteFirst: "recap-medal-1"
                    spriteSecond: "recap-medal-2"
                    spriteThird: "recap-medal-3"

                    RecapPage {
                        anchors.fill: parent
                        icon: "emoji_events"
                        tone: Theme.gold
                        titleKey: "TXT_PANEL_RECAP_VIEWFOUR_TITLE"

                        Strong { id: team; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 420

                            // Without a place yet, a dash and no glow.
                            Picture { id: placeGlow; anchors.centerIn: parent; width: 640; height: 640; art: "recap-glow"; tint: Theme.action; visible: false }
                            Picture { id: podiumGlow; anchors.centerIn: parent; width: 640; height: 640; art: "recap-glow"; tint: Theme.gold; visible: false }
                            RecapFigure { id: place; anchors.centerIn: parent; width: 600; captionKey: "TXT_PANEL_RECAP_VIEWNINE_RANK"; ink: Theme.action; figure.text: "–" }
                            ColumnLayout {
                                id: podium
                                anchors.centerIn: parent
                                visible: false

                                Picture { id: medal; Layout.preferredWidth: 240; Layout.preferredHeight: 320; Layout.alignment: Qt.AlignHCenter }
                            }
                        }
                        ColumnCard {
                            id: placeCard
                            spacing: Theme.step

                            Caption { textKey: "TXT_PANEL_RECAP_VIEWFOUR_BEST_WEEK" }
                            RowLayout {
                                Strong { id: bestWeek; Layout.fillWidth: true }
                                Strong { id: bestPoints; color: Theme.action }
                            }
                            Divider {}
                            RecapFigure { id: total; captionKey: "TXT_PANEL_RECAP_VIEWFOUR_TOTAL"; padding: 0; color: Theme.clear }
                        }
                        ColumnCard {
                            visible: podium.visible
                            spacing: Theme.step

                            Caption { textKey: "TXT_PANEL_RECAP_VIEWFOUR_BEST_WEEK" }
                            RowLayout {
                                Strong { id: podiumWeek; Layout.fillWidth: true }
                                Strong { id: podiumPoints; color: Theme.gold }
                            }
                            Divider {}
                            RecapFigure { id: podiumTotal; captionKey: "TXT_PANEL_RECAP_VIEWFOUR_TOTAL"; padding: 0; color: Theme.clear }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapFive {
                    id: five
                    txtTactics: formation

                    RecapPage {
                        anchors.fill: parent
                        icon: "grid_view"
                        tone: Theme.action
                        titleKey: "TXT_PANEL_RECAP_VIEWFIVE_TITLE"

                        Figure { id: formation; font.pixelSize: Theme.heroSize; color: Theme.action; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapSix {
                    id: six
                    imgFootballer: footballer
                    txtFootballerName: footballerName
                    imgCaptainFootballer: captain
                    txtCaptainName: captainName

                    RecapPage {
                        anchors.fill: parent
                        icon: "favorite"
                        tone: Theme.danger
                        titleKey: "TXT_PANEL_RECAP_VIEWSIX_TITLE"

                        RowLayout {
                            spacing: Theme.gap

                            ColumnCard {
                                Picture { id: footballer; Layout.preferredHeight: 300; Layout.fillWidth: true; placeholder: "placeholder-shirt" }
                                Caption { textKey: "TXT_PANEL_RECAP_VIEWSIX_FOOTBALLER"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                                Strong { id: footballerName; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                            }
                            ColumnCard {
                                Picture { id: captain; Layout.preferredHeight: 300; Layout.fillWidth: true; placeholder: "placeholder-shirt" }
                                Caption { textKey: "TXT_PANEL_RECAP_VIEWSIX_CAPTAIN"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                                Strong { id: captainName; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; Layout.fillWidth: true; shrink: true }
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapSeven {
                    id: seven
                    txtOnOneOnCount: duels.figure
                    txtOracle: oracle.figure
                    txtWomanLeague: women.figure

                    RecapPage {
                        anchors.fill: parent
                        icon: "psychology"
                        tone: Theme.info
                        titleKey: "TXT_PANEL_RECAP_VIEWSEVEN_TITLE"

                        RecapFigure { id: oracle; captionKey: "TXT_PANEL_RECAP_VIEWSEVEN_ORACLE" }
                        RecapFigure { id: women; captionKey: "TXT_PANEL_RECAP_VIEWSEVEN_WOMEN" }
                        RecapFigure { id: duels; captionKey: "TXT_PANEL_RECAP_VIEWSEVEN_DUELS"; ink: Theme.action }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapEight {
                    id: eight
                    imageTeamLogo: stand
                    txtFanLeagueRank: standPlace.figure

                    RecapPage {
                        anchors.fill: parent
                        icon: "groups"
                        tone: Theme.action
                        titleKey: "TXT_PANEL_RECAP_VIEWEIGHT_TITLE"

                        Picture { id: stand; Layout.preferredWidth: 300; Layout.preferredHeight: 300; Layout.alignment: Qt.AlignHCenter; placeholder: "placeholder-crest" }
                        RecapFigure { id: standPlace; captionKey: "TXT_PANEL_RECAP_VIEWEIGHT_CAPTION"; ink: Theme.action }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapNine {
                    id: nine
                    txtUserPoint: ninePoints.figure
                    txtUserGeneralRank: ninePlace.figure
                    txtUserTopWeeklyPoint: nineBest.figure
                    txtUserBestCaptainName: nineCaptain
                    txtUserBestFootballerName: nineFootballer
                    imgFootbalerPlayer: nineFootballerPicture
                    imgCaptainPlayer: nineCaptainPicture
                    txtNineTitle: nineTitle

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: Theme.gap

                        Item { Layout.fillHeight: true }
                        Heading { id: nineTitle; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                        RowLayout {
                            spacing: Theme.gap

                            RecapFigure { id: ninePlace; captionKey: "TXT_PANEL_RECAP_VIEWNINE_RANK"; ink: Theme.action }
                            RecapFigure { id: ninePoints; captionKey: "TXT_PANEL_RECAP_VIEWNINE_POINTS" }
                        }
                        RecapFigure { id: nineBest; captionKey: "TXT_PANEL_RECAP_VIEWNINE_BEST_WEEK" }
                        RowLayout {
                            spacing: Theme.gap

                            ColumnCard {
                                Picture { id: nineFootballerPicture; Layout.preferredHeight: 200; Layout.fillWidth: true; placeholder: "placeholder-shirt" }
                                Caption { textKey: "TXT_PANEL_RECAP_VIEWSIX_FOOTBALLER"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                                Strong { id: nineFootballer; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                            }
                            ColumnCard {
                                Picture { id: nineCaptainPicture; Layout.preferredHeight: 200; Layout.fillWidth: true; placeholder: "placeholder-shirt" }
                                Caption { textKey: "TXT_PANEL_RECAP_VIEWSIX_CAPTAIN"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; shrink: true }
                                Strong { id: nineCaptain; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; Layout.fillWidth: true; shrink: true }
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
                ViewRecapTen {
                    id: ten
                    btnCardGame: cardGame

                    RecapPage {
                        anchors.fill: parent
                        icon: "style"
                        tone: Theme.gold
                        titleKey: "TXT_PANEL_RECAP_VIEWTEN_TITLE"

                        DialogText { textKey: "TXT_PANEL_RECAP_VIEWTEN_TEXT" }
                        GoldButton { id: cardGame; textKey: "TXT_PANEL_RECAP_VIEWTEN_BUTTON"; interactable: false }
                        Item { Layout.fillHeight: true }
                    }
                }
            }
            ButtonRow {
                SecondaryButton { id: skip; textKey: root.empty ? "TXT_CLOSE" : "TXT_PANEL_RECAP_SKIP" }
                PrimaryButton { id: share; textKey: "TXT_PANEL_RECAP_SHARE"; icon: "share"; visible: !root.empty }
            }
        }
    }
}
