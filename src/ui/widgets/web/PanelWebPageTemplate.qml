import Kestrova.Ui

PanelWebPage {}
