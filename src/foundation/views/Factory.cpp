/*
 * Creates an item from a named template and returns it only if its class fits, which is what
 * allows the header's typed GetObject() to use a static cast.
 */
#include "foundation/views/Factory.h"

#include "core/Log.h"

namespace kestrova {

QQuickItem* Factory::Create(const QMetaObject& type, const QString& name, QQuickItem* parent, int variantID)
{
    Templates& templates = *Templates::Instance();
    if (!templates.Has(name)) {
        Log::Warning("Prefab not found. Type: {0}, VariantID: {1}", Templates::ShortName(type), variantID);
        return nullptr;
    }
    try {
        QQuickItem* item = templates.Create(name, parent, {{"variant", variantID}});
        if (type.cast(item))
            return item;
        // The catch below takes the throw, so a wrong class ends like a failed creation, in a
        // warning and null.
        Destroy(item);
        throw Error("It is no {0}", Templates::ShortName(type));
    } catch (const Error& error) {
        Log::Warning("Prefab resource could not be loaded from path: {0} ({1})", name, error);
        return nullptr;
    }
}

} // namespace kestrova
