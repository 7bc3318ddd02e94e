#pragma once

/// The names of analytics events. Reports depend on these texts, odd spellings included.
namespace kestrova::EventsConstants {

inline constexpr auto DAILY_LOGIN_OPEN = "daily_login_open";
inline constexpr auto SPLASH_START = "splash_start";
inline constexpr auto SPLASH_END = "splash_end";
inline constexpr auto PARTNERSHIP_POPUP_BUTTON = "partnership_popup_button";
inline constexpr auto PARTNERSHIP_POPUP_CLOSE = "partnership_popup_close";
inline constexpr auto PARTNERSHIP_POPUP_OPEN = "partnership_popup_open";
inline constexpr auto TRIBUN_CHANGE = "tribun_change";
inline constexpr auto Join1VS1 = "1vs1_join";
inline constexpr auto POPUP10_10 = "10_10_pop_up";
inline constexpr auto PARTNER_CARD_OPEN = "partner_card_open";
inline constexpr auto OPEN1VS1 = "1vs1_open";
inline constexpr auto ORACLE_OPEN = "oracle_open";
inline constexpr auto WOMEN_OPEN = "women_open";
inline constexpr auto WATCH500_COMPLETE = "watch500_complete";
inline constexpr auto DISPLAY_PLAYER_LIST = "display_player_list";
inline constexpr auto WIDGET_OPEN = "widget_open";
inline constexpr auto GUEST_GOOGLE_REGISTER = "guest_google_register";
inline constexpr auto USER_PROFILE = "user_profile";
inline constexpr auto GUEST_PHONE_REGISTER = "guest_phone_register";
inline constexpr auto SETTINGS_OPEN = "settings_open";
inline constexpr auto STORE_OPEN = "store_open";
inline constexpr auto CURRENT_SQUAD = "current_squad";
inline constexpr auto DISPLAY_WEEKLY = "display_weekly";
inline constexpr auto TEAM_DETAILS = "team_details";
inline constexpr auto SCORED_SQUAD = "scored_squad";
inline constexpr auto DISPLAY_OVERALL = "display_overall";
inline constexpr auto DISPLAY_TOURNEY = "display_tourney";
inline constexpr auto PARTNERSHIP_ICON_CLICK = "partnership_icon_click";
inline constexpr auto MAIN_MENU_LAND = "main_menu_land";
inline constexpr auto WATCH_DAILY_AD = "watch_daily_ad";
inline constexpr auto QUESTION_OPEN = "question_open";
inline constexpr auto WEEKLY_QUESTION_JOIN = "weekly_question_join";
inline constexpr auto WEEKLY_QUESTION_OPEN = "weekly_question_open";
inline constexpr auto MAIL_VERIFY = "mail_verify";
inline constexpr auto PHONE_VERIFY = "phone_verify";
inline constexpr auto PERMISSION_OPEN = "permission_open";
inline constexpr auto PERMISSION_COMPLETE = "permission_complete";
inline constexpr auto PRIVACY_COMPLETE = "privacy_complete";
inline constexpr auto TERMS_OF_USE_OPEN = "terms_of_use_open";
inline constexpr auto PDPL_OPEN = "pdpl_open";
inline constexpr auto JOKER = "joker";
inline constexpr auto APP_CLOSE = "AppClose";
inline constexpr auto LOW_MEMORY = "LowMemoryDetectedAndFixed";
inline constexpr auto APP_OPEN = "AppOpen";
inline constexpr auto WATCH500_COUNT = "watch500_count";
inline constexpr auto WEEKLY_PRIZE = "weekly_prize";
inline constexpr auto OUTSOURCE_BANNER = "OutSourceBannerShow";
inline constexpr auto LOCAL_BANNER = "LocalBannerShow";
inline constexpr auto BANNER_CLICKED = "BannerClicked";
inline constexpr auto TRIBUN_JOIN = "tribun_join";
inline constexpr auto JOINED_FAN_LEAGUE = "JoinedFanLeague";
inline constexpr auto AD_WATCH_JOIN = "10_10_ad_watch_join";
inline constexpr auto JOIN1010 = "10_10_join";
inline constexpr auto AD_WATCH_COMPLETE = "10_10_ad_watch_complete";
inline constexpr auto OPEN_1010 = "10_10_open";
inline constexpr auto WATCH500_JOIN = "watch500_join";
inline constexpr auto PARTNER_REWARD = "partner_reward";
inline constexpr auto SECOND_SQUAD_SAVED = "2nd_squad_saved";
inline constexpr auto SQUAD_COMPLETE = "squad_complete";
inline constexpr auto SQUAD_SAVED = "squad_saved";
inline constexpr auto REMOVE_VIRIVO = "RemoveVIRivo";
inline constexpr auto NEW_VIRIVO = "NewVIRivo";
inline constexpr auto PARTNER_CARD_SAVED = "partner_card_saved";
inline constexpr auto CARD_SAVED = "card_saved";
inline constexpr auto PLATE_SAVED = "plate_saved";
inline constexpr auto PLATE_TRY = "plate_try";
inline constexpr auto NEWS_OPEN = "news_open";
inline constexpr auto QUESTION_JOIN = "question_join";
inline constexpr auto WATCH500_ERROR = "watch500_error";
inline constexpr auto GUEST_IOS_REGISTER = "guest_ios_register";

// The free-kick cup
inline constexpr auto FK_SCORE_DIFF = "fk_score_diff";
inline constexpr auto FK_PLAY_AGAIN = "fk_play_again";
inline constexpr auto FK_TIMER = "fk_timer";
inline constexpr auto FK_MATCH_START = "fk_match_start";
inline constexpr auto FK_MATCH_END = "fk_match_end";
inline constexpr auto FK_MATCH_LOSE = "fk_match_lose";
inline constexpr auto FK_MATCH_WIN = "fk_match_win";
inline constexpr auto FK_MATCH_DRAW = "fk_match_draw";
inline constexpr auto FK_QUALIFIED_GROUP = "fk_qualified_group";
inline constexpr auto FK_ELIMINATED_GROUP = "fk_eliminated_group";
inline constexpr auto FK_QUALIFIED = "fk_qualified_16";
inline constexpr auto FK_ELIMINATED = "fk_eliminated_16";
inline constexpr auto FK_QUALIFIED_QUARTER = "fk_qualified_quarter";
inline constexpr auto FK_ELIMINATED_QUARTER = "fk_eliminated_quarter";
inline constexpr auto FK_QUALIFIED_SEMI = "fk_qualified_semi";
inline constexpr auto FK_ELIMINATED_SEMI = "fk_eliminated_semi";
inline constexpr auto FK_CUP_ACQUIRED = "fk_cup_acquired";
inline constexpr auto FK_ELIMINATED_FINAL = "fk_eliminated_final";
inline constexpr auto FK_MATCH_QUIT = "fk_match_quit";
inline constexpr auto FK_TUTORIAL_OPEN = "fk_tutorial_open";
inline constexpr auto FK_TUTORIAL_COMPLETED = "fk_tutorial_completed";
inline constexpr auto FK_LEADERBOARD_OPEN = "fk_leaderboard_open";
inline constexpr auto FK_CODE_CLAIMED = "fk_code_claimed";
inline constexpr auto FK_JOIN = "fk_join";
inline constexpr auto FK_JOIN_POPUP = "fk_join_popup";
inline constexpr auto FK_JOIN_BUDGET_MANAGEMENT = "fk_join_budget_managment";
inline constexpr auto FK_JOIN_MISSION = "fk_join_mission";
inline constexpr auto FK_AD_WATCHED = "fk_ad_watched";

// The main tutorial; {0} is the step
inline constexpr auto MAIN_TUTORIAL_START = "tutorial_main_started";
inline constexpr auto MAIN_TUTORIAL_END = "tutorial_main_completed";
inline constexpr auto MAIN_TUTORIAL_END_2 = "tutorial_main_completed2";
inline constexpr auto MAIN_TUTORIAL_STEP_COMPLETED = "tutorial_main_{0}_completed";

// Notification prompts
inline constexpr auto ALLOW_NOTIFICATION = "allow_notification";
inline constexpr auto DENY_NOTIFICATION = "deny_notification";
inline constexpr auto NOTIFICATION_SETTINGS_OPEN = "notification_settings_open";
inline constexpr auto NOTIFICATION_SETTINGS_DENY = "notification_settings_deny";
inline constexpr auto NOTIFICATION_LEAGUE_ALLOW = "notification_league_allow";
inline constexpr auto NOTIFICATION_POINT_ALLOW = "notification_point_allow";
inline constexpr auto NOTIFICATION_LOGIN_ALLOW = "notification_login_allow";
inline constexpr auto NOTIFICATION_MATCH_ALLOW = "notification_match_allow";
inline constexpr auto NOTIFICATION_FUEL_CARD_ALLOW = "notification_fuel_card_allow";
inline constexpr auto INITIAL_NOTIFICATION_ALLOW = "initial_notification_allow";
inline constexpr auto INITIAL_NOTIFICATION_DENY = "initial_notification_deny";

// Appended to a partner's name
inline constexpr auto APP_CLICK = "_app_click";
inline constexpr auto CODE_SUCCESS = "_code_success";
inline constexpr auto CODE_FAIL = "_code_fail";

// Parameter keys
inline constexpr auto WATCH500_JOIN_TYPE = "watch500_join_type";
inline constexpr auto REMAINING_COUNT = "remaining_count";
inline constexpr auto TOTAL_BUDGET = "total_budget";
inline constexpr auto TOTAL_PURCHASE = "total_purchase";
inline constexpr auto CACHE_OBJECT_COUNT = "CacheObjectCount";

// Where a rewarded advert was started
inline constexpr auto FROM_MISSIONS = "FromMissions";
inline constexpr auto FROM_SQUAD = "FromSquad";
inline constexpr auto FROM_BUDGET_MANAGEMENT = "FromBudgetManagement";

} // namespace kestrova::EventsConstants
