#pragma once

#include "core/Async.h"
#include "engine/scene/Templates.h"

namespace kestrova {

/// Makes views by class and variant. Where Templates fails, it logs a warning and gives null.
class Factory
{
public:
    template <class T>
    static T* GetObject(QQuickItem* parent, int variantID = 0)
    {
        const QString name = Templates::NameOf<T>(variantID);
        return static_cast<T*>(Create(T::staticMetaObject, name, parent, variantID));
    }

    /// The same for a class known only at run time.
    static QQuickItem* GetObject(const QMetaObject& type, QQuickItem* parent, int variantID)
    {
        return Create(type, Templates::ShortName(type), parent, variantID);
    }

    /// GetObject() in the next frame, which spreads a long list over frames. Cancelled if `parent` is gone by then.
    template <class T>
    static Task<T*> GetObjectAsync(QPointer<QQuickItem> parent, int variantID = 0, CancellationToken token = {})
    {
        co_await NextFrame(token);
        if (IsDoomed(parent))
            throw OperationCanceled();
        co_return GetObject<T>(parent, variantID);
    }

private:
    static QQuickItem* Create(const QMetaObject& type, const QString& name, QQuickItem* parent, int variantID);
};

} // namespace kestrova
