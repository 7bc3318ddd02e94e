#pragma once

#include "protocol/records/StoreRecords.h"

#include <QObject>

/// What the squad screen offers unasked, and where it sends a user for what he lacks.
namespace kestrova::SquadOffers {

// These two wait in the action queue for as long as `screen` lives.
/// For a user who has not had his free joker yet and holds no joker.
void QueueFreeJoker(const QObject* screen);
/// The week's suggestions, if the server agrees and they were not shown in this session.
void QueueSuggestions(const QObject* screen);

/// Opens the suggestions and notes that they were shown.
void OpenSuggestions();
/// Opens the legend offers, or without one the store at the second squad.
void OfferSecondSquad();

/// The store's first category of that kind, if it has one.
std::optional<DataProductsCategory> GetCategory(PackType pack);

} // namespace kestrova::SquadOffers
