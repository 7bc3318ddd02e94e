/*
 * Lets the user resend the confirmation mail or log in once the address is confirmed. Both
 * requests are built from the credentials kept by SetCredentials, which must therefore be called
 * before either button is used. Opening the panel and each resend start the same countdown, which
 * keeps the resend button shut until it ends.
 */
#include "screens/onboarding/email/PanelEmailConfirmation.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/onboarding/email/EmailForm.h"

namespace kestrova {

namespace {

constexpr int SecondsBetweenMails = 60;

// Rounds to the nearest second: 58600 ms gives 59, 400 ms gives 0, and a time already past gives
// zero or less.
int SecondsUntil(const QDateTime& time)
{
    return qRound(static_cast<double>(FrameLoop::Instance()->UtcNow().msecsTo(time)) / 1000);
}

void OnConfirmedLogin(ErrorByte error)
{
    if (error)
        SignIn::ShowRefusal<LoginErrorCodes>(*error);
    else
        SignIn::ReportRegistration("EMAIL");
}

} // namespace

void PanelEmailConfirmation::SetCredentials(const QString& address, const QString& password)
{
    _eMail = address;
    _password = password;
    txtAddress->SetText(address.trimmed());
}

void PanelEmailConfirmation::Registration()
{
    FormPanel::Registration();
    btnSendAgainConfirmationMail->Clicked.Subscribe(this,
                                                    &PanelEmailConfirmation::OnBtnSendAgainConfirmationMailClicked);
    btnContinueToHomePanel->Clicked.Subscribe(this, &PanelEmailConfirmation::OnBtnContinueToHomePanelClicked);
    // The sign-in screen has asked for the first one.
    OnMailSent();
}

Task<> PanelEmailConfirmation::OnMailSent()
{
    btnSendAgainConfirmationMail->SetInteractable(false);
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                  Language::GetValue("TXT_PANEL_EMAIL_RECONFIRMATION_DESCRIPTION"));

    const QDateTime allowedFrom = FrameLoop::Instance()->UtcNow().addSecs(SecondsBetweenMails);
    // The remainder is taken from the clock on each pass, so late wake-ups do not add up. If 90
    // seconds pass during one wait, it becomes -30 and the loop ends at once.
    for (int left = SecondsBetweenMails; left > 0; left = SecondsUntil(allowedFrom)) {
        txtTimer->SetText(QTime(0, 0).addSecs(left).toString("mm:ss"));
        co_await Delay(1s);
    }
    txtTimer->SetTextKey("TXT_PANEL_EMAIL_AGAIN");
    btnSendAgainConfirmationMail->SetInteractable(true);
}

void PanelEmailConfirmation::OnBtnSendAgainConfirmationMailClicked()
{
    // The countdown starts without waiting for the server's answer.
    ServerManager::Instance()->Send<Opcodes::ResendVerificationEmail>(EmailForm(_eMail, _password));
    OnMailSent();
}

Task<> PanelEmailConfirmation::OnBtnContinueToHomePanelClicked()
{
    ReceiveDataLogin form = EmailForm(_eMail, _password);
    // Only the login carries the push token; the resend request goes without it.
    form.FirebaseToken = SignIn::PushToken();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithEmailPassword>(form);
    OnConfirmedLogin(answer.error);
}

} // namespace kestrova
