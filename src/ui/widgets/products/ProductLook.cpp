#include "ui/widgets/products/ProductLook.h"

#include "foundation/language/Language.h"

namespace kestrova {

namespace {

constexpr ProductLook SecondCaptainLook{"joker-second-captain", "how_to_reg", "PRODUCT_SECOND_CAPTAIN_NAME",
                                        "PRODUCT_SECOND_CAPTAIN_DESC"};
constexpr ProductLook GreatQuintetLook{"joker-great-quintet", "looks_5", "PRODUCT_GREAT_QUINTET_NAME",
                                       "PRODUCT_GREAT_QUINTET_DESC"};
constexpr ProductLook GoldenSubstituteLook{"joker-golden-substitute", "swap_vert", "PRODUCT_GOLDEN_SUBSTITUTE_NAME",
                                           "PRODUCT_GOLDEN_SUBSTITUTE_DESC"};
constexpr ProductLook GoldenSubstitutePlusLook{"joker-golden-substitute-plus", "swap_vertical_circle",
                                               "PRODUCT_GOLDEN_SUBSTITUTE_PLUS_NAME",
                                               "PRODUCT_GOLDEN_SUBSTITUTE_PLUS_DESC"};
constexpr ProductLook ProtectionCardLook{"joker-protection-card", "verified_user", "PRODUCT_PROTECTION_CARD_NAME",
                                         "PRODUCT_PROTECTION_CARD_DESC"};
constexpr ProductLook PassLook{"joker-pass", "confirmation_number", "PRODUCT_PASS_NAME", "PRODUCT_PASS_DESC"};
constexpr ProductLook SecondSquadLook{"joker-second-squad", "groups", "PRODUCT_SECOND_SQUAD_NAME",
                                      "PRODUCT_SECOND_SQUAD_DESC"};
constexpr ProductLook AssistantLook{"joker-assistant", "auto_fix_high", "PRODUCT_ASSISTANT_NAME",
                                    "PRODUCT_ASSISTANT_DESC"};
constexpr ProductLook ExtraMatchLook{"joker-extra-match", "sports_soccer", "PRODUCT_EXTRA_MATCH_NAME",
                                     "PRODUCT_EXTRA_MATCH_DESC"};
constexpr ProductLook LegendLook{"joker-legend", "workspace_premium", "PRODUCT_LEGEND_NAME", "PRODUCT_LEGEND_DESC"};
constexpr ProductLook PackLook{"joker-pack", "style", "PRODUCT_PACK_NAME", "PRODUCT_PACK_DESC"};
constexpr ProductLook AnyJokerLook{"joker-mystery", "auto_awesome", "PRODUCT_ANY_JOKER_NAME", "PRODUCT_ANY_JOKER_DESC"};
constexpr ProductLook BudgetLook{"reward-budget", "account_balance_wallet", "PRODUCT_BUDGET_NAME",
                                 "PRODUCT_BUDGET_DESC"};
constexpr ProductLook GiftLook{"reward-gift", "redeem", "PRODUCT_GIFT_NAME", "PRODUCT_GIFT_DESC"};

} // namespace

ProductLook ProductLook::Of(JokerRewardTypes kind)
{
    using enum JokerRewardTypes;
    switch (kind) {
    case SecondCaptain:
    case SecondCaptainSuggestion:
        return SecondCaptainLook;
    case GreatQuintet:
        return GreatQuintetLook;
    case GoldenSubstitute:
    case GoldenSubstituteSuggestion:
        return GoldenSubstituteLook;
    case GoldenSubstitutePlus:
        return GoldenSubstitutePlusLook;
    case ProtectionCard:
    case ProtectionCardSuggestion:
        return ProtectionCardLook;
    case KPass:
        return PassLook;
    case SecondSquad:
        return SecondSquadLook;
    case AssistantAutoFill:
        return AssistantLook;
    case ExtraTournamentMatch:
        return ExtraMatchLook;
    case Legends:
        return LegendLook;
    case ExternalCode:
    case Fuel250:
    case Fuel500:
    case Fuel750:
    case Fuel1000:
        return GiftLook;
    default:
        return kind == MoneyReward250K || (kind >= MoneyReward500K && kind <= MoneyReward20M) ? BudgetLook
                                                                                              : AnyJokerLook;
    }
}

ProductLook ProductLook::Of(ProductRefType kind)
{
    using enum ProductRefType;
    switch (kind) {
    case SecondCaptain:
        return SecondCaptainLook;
    case GreatQuintet:
        return GreatQuintetLook;
    case GoldenSubstitute:
        return GoldenSubstituteLook;
    case GoldenSubstitutePlus:
        return GoldenSubstitutePlusLook;
    case ProtectionCard:
        return ProtectionCardLook;
    case KPass:
        return PassLook;
    case SecondSquad:
        return SecondSquadLook;
    case AssistantAutoFill:
        return AssistantLook;
    case ExtraTournamentMatch:
        return ExtraMatchLook;
    case LegendWeekly:
    case LegendFourWeek:
    case LegendSemiSeasonal:
    case LegendAllSeasonal:
        return LegendLook;
    default:
        return kind == Joker || !IsNamed(kind) ? AnyJokerLook : PackLook;
    }
}

QString ProductLook::Name() const
{
    return Language::GetValue(nameKey);
}

QString ProductLook::Description() const
{
    return Language::GetValue(descriptionKey);
}

} // namespace kestrova
