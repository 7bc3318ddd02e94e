/*
 * Reads the JSON tables of steps into one map keyed by step id. LoadTutorialSteps() hands the
 * bytes of each resource file to ReadTutorialSteps(), which builds each entry with ReadStep(). The
 * files share the map, so an id must be unique across them. Bad input throws an Error that starts
 * with the file's path and, inside a step, goes on to its id and field, so one bad entry stops the
 * whole load.
 */
#include "game/tutorial/TutorialStep.h"

#include "core/Error.h"
#include "core/ResourceFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {

namespace {

// A value that is not a string is looked up as an empty name, since toString() gives an empty
// string for it.
template <class E>
E NamedValue(const QJsonValue& value, const QString& where)
{
    if (const auto known = EnumFromName<E>(value.toString()))
        return *known;
    throw Error("{0}: unknown value {1}", where, value.toString());
}

TutorialStep ReadStep(const QString& id, const QJsonObject& fields, const QString& where)
{
    TutorialStep step;
    step.stepIdentifier = id;
    // Walking the fields that are present, not a list of known names, lets a misspelled name reach
    // the final throw, while an absent field keeps its default. The type checks sit in the
    // conditions for the same reason: "clickability": 1 is no bool, matches no branch and is
    // refused.
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const QString& name = field.key();
        const QJsonValue& value = field.value();
        const QString at = where + "." + name;
        if (name == "category")
            step.category = NamedValue<TutorialCategory>(value, at);
        else if (name == "prerequisiteStep")
            step.prerequisiteStep = value.toString();
        else if (name == "nextStep")
            step.nextStep = value.toString();
        else if (name == "stepAction")
            step.stepAction = value.toString();
        else if (name == "dialogDirection")
            step.dialogDirection = NamedValue<Directions>(value, at);
        else if (name == "fingerDirection")
            step.fingerDirection = NamedValue<Directions>(value, at);
        else if (name == "dialogOffset" && value.isArray() && value.toArray().size() == 2)
            step.dialogOffset = {value.toArray()[0].toDouble(), value.toArray()[1].toDouble()};
        else if (name == "clickability" && value.isBool())
            step.clickability = value.toBool();
        else if (name == "isSwipeFinger" && value.isBool())
            step.isSwipeFinger = value.toBool();
        else if (name == "categoryDone" && value.isBool())
            step.categoryDone = value.toBool();
        else if (name == "mainTutorialCompleted" && value.isBool())
            step.mainTutorialCompleted = value.toBool();
        else if (name == "ignoreClickAreaCheck" && value.isBool())
            step.ignoreClickAreaCheck = value.toBool();
        else
            throw Error("{0}: unknown field or wrong type", at);
    }
    return step;
}

} // namespace

void ReadTutorialSteps(const QByteArray& json, const QString& source, TutorialStepTable& into)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    // A top-level array is valid JSON but is refused here too; the parser's message in the
    // brackets then reports no error.
    if (!document.isObject())
        throw Error("{0}: no table of steps ({1})", source, parse.errorString());
    const QJsonObject steps = document.object();
    for (auto entry = steps.begin(); entry != steps.end(); ++entry) {
        if (entry.key().isEmpty() || !entry.value().isObject())
            throw Error("{0}: the step {1} is no object with an id", source, entry.key());
        // The map already holds the steps of the files read before this one. Entries added before
        // a throw stay in it; LoadTutorialSteps() loses them with its local map.
        if (into.contains(entry.key()))
            throw Error("{0}: the step {1} is there twice", source, entry.key());
        into.emplace(entry.key(), ReadStep(entry.key(), entry.value().toObject(), source + ":" + entry.key()));
    }
}

TutorialStepTable LoadTutorialSteps()
{
    TutorialStepTable steps;
    for (const QString& path : ResourceFiles(":/data", "/steps.json")) {
        QFile table(path);
        if (!table.open(QIODevice::ReadOnly))
            throw Error("{0}: cannot be read", path);
        ReadTutorialSteps(table.readAll(), path, steps);
    }
    return steps;
}

} // namespace kestrova
