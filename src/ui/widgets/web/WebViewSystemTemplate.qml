import QtQuick
import Kestrova.Ui

WebViewSystem {}
