/*
 * Builds the app's categories of debug options and adds them to the console. Most options read and
 * write the local preferences directly through small closures, while the others call a service or
 * a method of this object. The closures that capture this object use its fields whenever the page
 * is used, so it must outlive the options. The server type and address work as a pair: the type
 * decides whether a typed address is stored.
 */
#include "screens/debug/DebugOptions.h"

#include "core/AppLifecycle.h"
#include "core/Log.h"
#include "foundation/device/DeviceHelper.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/BuildSettings.h"
#include "platform/Clipboard.h"
#include "platform/commerce/AdvertService.h"
#include "screens/customisation/Showcase.h"
#include "screens/debug/DebugConsole.h"
#include "session/GameManager.h"
#include "session/SceneService.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

using namespace PlayerPrefConstants;
using Action = DebugOption::Action;

// Shown in the address box, and also stored as the address, when a type other than Custom is
// chosen.
constexpr auto NotEditable = "IP not editable in non-custom mode";
// The credentials, and where the player connects from, which the log never shows.
constexpr std::array UnprintableKeys{TOKEN, SR_CUSTOM_TOKEN_PREF, FCM_PREF, IP_CACHE, CITY_CACHE};

DebugOption::Switch StoredSwitch(const QString& key)
{
    // Only a stored 1 reads as on; a 0, or another number such as 2, reads as off. The key is
    // captured by value, as the closures are called long after this function returns.
    return {[key] { return LocalPrefs::GetInt(key) == 1; }, [key](bool on) { LocalPrefs::Set(key, on ? 1 : 0); }};
}

DebugCategory AdvertOptions()
{
    const auto openTestSuite = [] { AdvertService::Instance()->LaunchTestSuite(); };
    return {"IronSource", {{"OpenTestSuite", Action{.run = openTestSuite, .closesPage = true}}}};
}

DebugCategory RemoteConfigOptions()
{
    using namespace RemoteConfigKeys;
    const auto reset = [] {
        // Deleting the keys, unlike switching them off, leaves no stored value behind.
        for (const char* key : {SquadSaveButton, PlayerSuggestion, StoreButtons})
            LocalPrefs::Delete(key);
    };
    return {"Remote Configs",
            {{"SQUAD_SAVE_BUTTON_CONFIG", StoredSwitch(SquadSaveButton)},
             {"PLAYER_SUGGESTION_CONFIG", StoredSwitch(PlayerSuggestion)},
             {"STORE_BUTTON_CONFIG", StoredSwitch(StoreButtons)},
             {"ResetRemoteConfigs", Action{reset}}}};
}

void LogAllPrefs()
{
    // The table is a parsed copy, so blanking entries in it changes the log line and not the
    // preferences.
    PrefTable table = Require(PrefTable::FromJson(LocalPrefs::GetAllJson().toUtf8()), "A readable preference file");
    for (const char* key : UnprintableKeys) {
        // Only keys that are present are blanked; the others are not added to the output.
        if (table.Find(key))
            table.Set(key, "");
    }
    Log::Info("[Local Prefs] All JSON: {0}", QString::fromUtf8(table.ToJson()));
}

/// An action that puts a text on the clipboard, and never in the log.
Action Copying(const QString& what, const std::function<QString()>& read)
{
    return {[what, read] {
        // The text is read when the action runs, not when the page is built, so a token that
        // arrives later is still found.
        if (const QString text = read(); text.isEmpty()) {
            Log::Warning("{0} is empty. Nothing to copy.", what);
        } else {
            Clipboard::Instance()->SetText(text);
            Log::Info("{0} copied to the clipboard.", what);
        }
    }};
}

DebugCategory UserOptions()
{
    return {
        "====== 1- User Settings======",
        {{"Copy User ID", Copying("User ID", [] { return UserIdentity::Instance()->UserId().ToString(); })},
         {"Copy Device ID", Copying("Device ID", DeviceHelper::GetDeviceId)},
         {"Copy FCM token", Copying("FCM token", [] { return LocalPrefs::GetString(FCM_PREF); })},
         {"Copy Authentication token", Copying("Authentication token", [] { return LocalPrefs::GetString(TOKEN); })}}};
}

DebugCategory TimeOptions()
{
    // The count is widened before the addition, so that 2147483647 becomes 2147483648 and does not
    // overflow an int.
    const auto increaseDay = [] { LocalPrefs::Set(DAY_COUNT, qint64(LocalPrefs::GetInt(DAY_COUNT)) + 1); };
    return {"====== 1- Time Settings======", {{"IncreaseDayCount", Action{increaseDay}}}};
}

/// Screens that no other screen opens, so that they can be seen.
DebugCategory ShowcaseOptions()
{
    // The page closes after the screen is opened, as it would lie over it.
    const auto running = [](void (*open)()) { return Action{.run = open, .closesPage = true}; };
    return {"Customisation",
            {{"Profile customisation", running(CustomisationShowcase::OpenProfileCustomize)},
             {"Level journey", running(CustomisationShowcase::OpenLevelJourney)},
             {"Stadium crowd", running(CustomisationShowcase::OpenStadiumCrowd)}}};
}

DebugCategory SaveOptions()
{
    // Preferences are written at every change, so nothing is left to save.
    return {"Save", {{" Save and Quit ", Action{[] { AppLifecycle::Instance()->Quit(); }}}}};
}

int StoredServerType()
{
    return LocalPrefs::GetInt(SR_SERVER_TYPE_PREF);
}

bool IsCustomServer()
{
    // Reads the stored type each time, so a change made by SetServerType counts at once.
    return StoredServerType() == EnumNumber(ServerType::Custom);
}

} // namespace

DebugOptions::DebugOptions()
{
    // RestartGame needs the name of the scene loaded last; until one is reported here, it is
    // empty.
    SceneService::Instance()->OnSceneLoaded.Subscribe(this, [this](const QString& scene) { _scene = scene; });
    for (const DebugCategory& category :
         {ShowcaseOptions(), AdvertOptions(), RemoteConfigOptions(), LocalPrefsOptions(), GameOptions(), UserOptions(),
          ServerOptions(), TimeOptions(), SaveOptions()})
        DebugConsole::Instance()->Add(category);
}

DebugCategory DebugOptions::LocalPrefsOptions()
{
    return {"Local Prefs",
            {{"Key", DebugOption::Of(_key)},
             {"GetLocalPrefs", Action{[this] { GetLocalPrefs(); }}},
             {"GetAllJson", Action{LogAllPrefs}}}};
}

DebugCategory DebugOptions::GameOptions()
{
    return {"Game Settings",
            {{"Skip Tutorial", StoredSwitch(SKIP_TUTORIAL)},
             {"Restart Game", Action{.run = [this] { RestartGame(); }, .closesPage = true}}}};
}

DebugCategory DebugOptions::ServerOptions()
{
    // The position picked in the list is stored as the type's number, and that number selects the
    // position again. This holds only while the values of ServerType count up from 0 in the order
    // that EnumValues gives them.
    DebugOption::Choice type{{}, {StoredServerType, [this](int chosen) { SetServerType(chosen); }}};
    for (const ServerType value : EnumValues<ServerType>())
        type.names.append(EnumName(value));
    const DebugOption::Text address{[this] { return ServerIP(); }, [this](const QString& text) { SetServerIP(text); }};
    return {"====== 2- ServerSettings======", {{"serverType", type}, {" Custom Server IP ", address}}};
}

void DebugOptions::GetLocalPrefs() const
{
    // An empty key, or one of the unprintable ones, prints nothing at all, not even a warning.
    if (_key.isEmpty() || std::find(UnprintableKeys.begin(), UnprintableKeys.end(), _key) != UnprintableKeys.end())
        return;
    Log::Info("[Local Prefs] Value for key '{0}': {1}", _key, LocalPrefs::GetString(_key, "No Valid Key"));
}

void DebugOptions::RestartGame() const
{
    // The restart is made only while SplashScene is the scene loaded last; in another one a
    // warning is logged.
    if (_scene == SceneDatabase::SplashScene)
        GameManager::RestartGame();
    else
        Log::Warning("There is no game to restart in {0}.", _scene);
}

void DebugOptions::SetServerType(int type)
{
    // The type is stored first, because IsCustomServer reads it back from the preferences.
    LocalPrefs::Set(SR_SERVER_TYPE_PREF, type);
    if (IsCustomServer()) {
        // The prompt is only shown: the stored address stays as it was until one is typed.
        _serverIP = "Please enter a valid IP";
    } else {
        _serverIP = NotEditable;
        LocalPrefs::Set(SR_CUSTOM_IP_PREF, *_serverIP);
    }
}

QString DebugOptions::ServerIP() const
{
    // Until the type or the address is changed, _serverIP is unset and the stored address shows.
    return _serverIP.value_or(LocalPrefs::GetString(SR_CUSTOM_IP_PREF, NotEditable));
}

void DebugOptions::SetServerIP(const QString& address)
{
    // With a type other than Custom the typed text is dropped: the box goes back to the notice
    // when the page refreshes its rows, and nothing is stored.
    _serverIP = IsCustomServer() ? address : NotEditable;
    if (IsCustomServer())
        LocalPrefs::Set(SR_CUSTOM_IP_PREF, address);
}

} // namespace kestrova
