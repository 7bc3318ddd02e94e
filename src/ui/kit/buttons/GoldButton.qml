import QtQuick
import Kestrova.Ui

// An action about jokers, legend or purchases.
SecondaryButton {
    color: Theme.gold
}
