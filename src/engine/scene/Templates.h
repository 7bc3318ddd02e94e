#pragma once

#include "core/Service.h"
#include "engine/scene/SceneObject.h"

#include <QHash>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

namespace kestrova {

/// Makes live objects from templates. Every `<Name>Template.qml` that the build compiled is the template `<Name>`;
/// it is loaded on first use.
class Templates : public Service<Templates>
{
public:
    Templates();
    ~Templates() override;

    QQmlEngine* Engine() const { return _engine.get(); }
    QStringList Names() const;
    bool Has(const QString& name) const { return _index.contains(name); }
    /// Adds a template that is not among the compiled ones, such as a test's.
    void Add(const QString& name, const QByteArray& qml);

    /// A live copy of the template under `parent`, with `properties` set and its creation and shown steps done.
    /// Fails with an Error that names what is wrong, such as a field left unassigned.
    QQuickItem* Create(const QString& name, QQuickItem* parent, const QVariantMap& properties = {});

    /// The template of a class is named after it, unless it declares `static QString TemplateOf(int variant)`.
    template <class T>
    static QString NameOf(int variant)
    {
        if constexpr (requires { T::TemplateOf(variant); })
            return T::TemplateOf(variant);
        else
            return ShortName(T::staticMetaObject);
    }

    template <class T>
    T* Create(QQuickItem* parent, int variant = 0)
    {
        const QString name = NameOf<T>(variant);
        QQuickItem* item = Create(name, parent, {{"variant", variant}});
        if (auto* object = qobject_cast<T*>(item))
            return object;
        Destroy(item);
        throw Error("The template {0} is no {1}", name, ShortName(T::staticMetaObject));
    }

    /// The class's name without its namespace.
    static QString ShortName(const QMetaObject& type);

private:
    QQmlComponent& Load(const QString& name);

    std::unique_ptr<QQmlEngine> _engine;
    QHash<QString, QUrl> _index;
    QHash<QString, QQmlComponent*> _loaded;
};

/// A scene object that has no look of its own, and so no template.
template <class T>
T* CreateBare(QQuickItem* parent)
{
    auto* object = new T;
    object->setObjectName(Templates::ShortName(T::staticMetaObject));
    object->setParent(parent);
    object->setParentItem(parent);
    SceneObject::BeginTree(object);
    return object;
}

} // namespace kestrova
