/*
 * Turns QML files in the resources into items, by name. The constructor indexes the files, Load()
 * compiles a template on first use and keeps the component, and Create() builds an item from it,
 * checks it and begins its lifecycle. Any failure on the way is thrown as an Error that names the
 * template.
 */
#include "engine/scene/Templates.h"

#include "core/ResourceFiles.h"
#include "engine/scene/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace kestrova {

namespace {
const QLatin1String TemplateSuffix("Template.qml");

/// The first FRAME_FIELD of `item` that is still empty.
QString UnassignedFrameField(const QQuickItem& item)
{
    // The count takes in the base classes, so frame fields declared there are checked too.
    const QMetaObject& type = *item.metaObject();
    for (int i = 0; i < type.classInfoCount(); ++i) {
        const QMetaClassInfo info = type.classInfo(i);
        if (qstrcmp(info.name(), "FrameField") == 0 && !item.property(info.value()).value<QObject*>())
            return QString::fromLatin1(info.value());
    }
    return {};
}
} // namespace

Templates::Templates() : _engine(std::make_unique<QQmlEngine>())
{
    _engine->addImportPath(":/qt/qml");
    // The name is the file's name without the suffix, whatever its folder:
    // ":/qt/qml/Kestrova/shop/ShopTemplate.qml" is indexed as "Shop", with "qrc" put before the
    // path to make the URL.
    for (const QString& path : ResourceFiles(":/qt/qml/Kestrova", TemplateSuffix))
        _index.insert(path.section('/', -1).chopped(TemplateSuffix.size()), QUrl("qrc" + path));
}

Templates::~Templates()
{
    // Items go first, while the engine that their bindings run on still exists; the components
    // follow, and the engine last.
    if (Stage* stage = Stage::Instance())
        stage->Clear();
    qDeleteAll(_loaded);
}

QStringList Templates::Names() const
{
    QStringList names = _index.keys();
    names.sort();
    return names;
}

void Templates::Add(const QString& name, const QByteArray& qml)
{
    const QUrl url("qrc:/added/" + name + TemplateSuffix);
    auto* component = new QQmlComponent(_engine.get());
    component->setData(qml, url);
    _index.insert(name, url);
    // Replaces a component already loaded under this name, so the next Create() uses the new
    // source.
    delete std::exchange(_loaded[name], component);
}

QQuickItem* Templates::Create(const QString& name, QQuickItem* parent, const QVariantMap& properties)
{
    if (!parent)
        throw Error("The template {0} has no parent to go under", name);
    QQmlComponent& component = Load(name);
    // Creation is split in two so that the name, properties and parent are in place before
    // completeCreate() evaluates the bindings. Until release(), a throw deletes the half-made
    // item.
    std::unique_ptr<QObject> object(component.beginCreate(_engine->rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        // Keeps QML's garbage collector from deleting the item.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        if (item->objectName().isEmpty())
            item->setObjectName(name);
        component.setInitialProperties(item, properties);
        item->setParent(parent);
        item->setParentItem(parent);
    }
    if (object)
        component.completeCreate();
    if (!item || component.isError())
        throw Error("The template {0} cannot be created: {1}", name, component.errorString().trimmed());
    if (const QString field = UnassignedFrameField(*item); !field.isEmpty())
        throw Error("The template {0} cannot be created: Required property {1} was assigned neither by the template "
                    "nor by a frame in it",
                    name, field);

    // The parent owns the item from here. The lifecycle begins only after every check has passed.
    object.release();
    SceneObject::BeginTree(item);
    return item;
}

QString Templates::ShortName(const QMetaObject& type)
{
    // "kestrova::Toggle" gives "Toggle"; a name without a namespace stays whole.
    return QString::fromLatin1(type.className()).section("::", -1);
}

QQmlComponent& Templates::Load(const QString& name)
{
    if (!Has(name))
        throw Error("There is no template {0}", name);
    // A reference into the map, so the new component is stored by the assignment. One that failed
    // stays there too, and later calls throw its error again without recompiling.
    QQmlComponent*& component = _loaded[name];
    if (!component)
        component = new QQmlComponent(_engine.get(), _index.value(name));
    if (!component->isReady())
        throw Error("The template {0} cannot be loaded: {1}", name, component->errorString().trimmed());
    return *component;
}

} // namespace kestrova
