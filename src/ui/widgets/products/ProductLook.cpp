/*
 * Finds the picture, icon and texts for a joker, reward or product. One table lists the looks with
 * the kinds that wear them, and both forms of Of search it first, each in its own column. A kind
 * that is not listed falls back by rule to the budget, pack or mystery look. A look holds language
 * keys rather than text, and these are resolved whenever a name or description is asked for.
 */
#include "ui/widgets/products/ProductLook.h"

#include "foundation/language/Language.h"

namespace kestrova {

namespace {

/// Each look with the jokers, rewards and products that wear it.
struct LookRow
{
    ProductLook look;
    // A kind belongs in one row only: the search stops at the first match, so a second entry would
    // have no effect.
    std::vector<JokerRewardTypes> rewards;
    std::vector<ProductRefType> products;
};

using R = JokerRewardTypes;
using P = ProductRefType;

// Built on the first call and then shared. As a static inside a function it is ready whenever it
// is first needed, even while other globals are still being set up.
const std::vector<LookRow>& Looks()
{
    // The strings fill ProductLook by position: art, icon, name key, description key. All four
    // have the same type, so a swapped pair or a reordered struct would still compile. An empty
    // product list, as in the gift row, means that no product wears that look.
    static const std::vector<LookRow> rows{
        {{"joker-second-captain", "how_to_reg", "PRODUCT_SECOND_CAPTAIN_NAME", "PRODUCT_SECOND_CAPTAIN_DESC"},
         {R::SecondCaptain, R::SecondCaptainSuggestion},
         {P::SecondCaptain}},
        {{"joker-great-quintet", "looks_5", "PRODUCT_GREAT_QUINTET_NAME", "PRODUCT_GREAT_QUINTET_DESC"},
         {R::GreatQuintet},
         {P::GreatQuintet}},
        {{"joker-golden-substitute", "swap_vert", "PRODUCT_GOLDEN_SUBSTITUTE_NAME", "PRODUCT_GOLDEN_SUBSTITUTE_DESC"},
         {R::GoldenSubstitute, R::GoldenSubstituteSuggestion},
         {P::GoldenSubstitute}},
        {{"joker-golden-substitute-plus", "swap_vertical_circle", "PRODUCT_GOLDEN_SUBSTITUTE_PLUS_NAME",
          "PRODUCT_GOLDEN_SUBSTITUTE_PLUS_DESC"},
         {R::GoldenSubstitutePlus},
         {P::GoldenSubstitutePlus}},
        {{"joker-protection-card", "verified_user", "PRODUCT_PROTECTION_CARD_NAME", "PRODUCT_PROTECTION_CARD_DESC"},
         {R::ProtectionCard, R::ProtectionCardSuggestion},
         {P::ProtectionCard}},
        {{"joker-pass", "confirmation_number", "PRODUCT_PASS_NAME", "PRODUCT_PASS_DESC"}, {R::KPass}, {P::KPass}},
        {{"joker-second-squad", "groups", "PRODUCT_SECOND_SQUAD_NAME", "PRODUCT_SECOND_SQUAD_DESC"},
         {R::SecondSquad},
         {P::SecondSquad}},
        {{"joker-assistant", "auto_fix_high", "PRODUCT_ASSISTANT_NAME", "PRODUCT_ASSISTANT_DESC"},
         {R::AssistantAutoFill},
         {P::AssistantAutoFill}},
        {{"joker-extra-match", "sports_soccer", "PRODUCT_EXTRA_MATCH_NAME", "PRODUCT_EXTRA_MATCH_DESC"},
         {R::ExtraTournamentMatch},
         {P::ExtraTournamentMatch}},
        {{"joker-legend", "workspace_premium", "PRODUCT_LEGEND_NAME", "PRODUCT_LEGEND_DESC"},
         {R::Legends},
         {P::LegendWeekly, P::LegendFourWeek, P::LegendSemiSeasonal, P::LegendAllSeasonal}},
        {{"reward-gift", "redeem", "PRODUCT_GIFT_NAME", "PRODUCT_GIFT_DESC"},
         {R::ExternalCode, R::Fuel250, R::Fuel500, R::Fuel750, R::Fuel1000},
         {}},
    };
    return rows;
}

// These three stay out of the table because Of picks them by rule and not by a listed kind.
constexpr ProductLook PackLook{"joker-pack", "style", "PRODUCT_PACK_NAME", "PRODUCT_PACK_DESC"};
constexpr ProductLook AnyJokerLook{"joker-mystery", "auto_awesome", "PRODUCT_ANY_JOKER_NAME", "PRODUCT_ANY_JOKER_DESC"};
constexpr ProductLook BudgetLook{"reward-budget", "account_balance_wallet", "PRODUCT_BUDGET_NAME",
                                 "PRODUCT_BUDGET_DESC"};

/// The look of the row that lists `kind`, if one does.
template <typename Kind>
std::optional<ProductLook> Listed(Kind kind, std::vector<Kind> LookRow::*column)
{
    // The member pointer selects the rewards or the products, so one search serves both enums. The
    // rows are tried in order.
    for (const LookRow& row : Looks())
        if (std::ranges::find(row.*column, kind) != (row.*column).end())
            return row.look;
    // An unlisted kind is an ordinary result, for which the caller picks the fallback.
    return std::nullopt;
}

} // namespace

ProductLook ProductLook::Of(JokerRewardTypes kind)
{
    // The table comes first, so a listed kind keeps its own look even if its value lies within the
    // money range below.
    if (const auto look = Listed(kind, &LookRow::rewards))
        return *look;
    using enum JokerRewardTypes;
    // The range goes by the enum's numeric order, so a kind whose value falls between
    // MoneyReward500K and MoneyReward20M also wears the budget look. MoneyReward250K is tested by
    // itself and need not lie beside them.
    return kind == MoneyReward250K || (kind >= MoneyReward500K && kind <= MoneyReward20M) ? BudgetLook : AnyJokerLook;
}

ProductLook ProductLook::Of(ProductRefType kind)
{
    if (const auto look = Listed(kind, &LookRow::products))
        return *look;
    // A named product that no row lists counts as a pack. The general Joker, and a value that
    // IsNamed rejects, get the mystery look, so every input has something to show.
    return kind == ProductRefType::Joker || !IsNamed(kind) ? AnyJokerLook : PackLook;
}

QString ProductLook::Name() const
{
    // Looked up on each call, so the struct itself never holds translated text.
    return Language::GetValue(nameKey);
}

QString ProductLook::Description() const
{
    return Language::GetValue(descriptionKey);
}

} // namespace kestrova
