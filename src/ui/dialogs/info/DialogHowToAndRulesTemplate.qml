import Kestrova.Ui

DialogHowToAndRules {
    HowToAndRulesFrame {}
}
