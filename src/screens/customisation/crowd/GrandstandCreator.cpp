#include "screens/customisation/crowd/GrandstandCreator.h"

#include "core/Log.h"

#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <cmath>

namespace kestrova {

namespace {

/// Where a child stands: its position, rotation and scale on the stand.
QTransform PlaceOf(const QQuickItem& child)
{
    QTransform place;
    place.translate(child.x(), child.y());
    place.rotate(child.rotation());
    place.scale(child.scale() * child.width(), child.scale() * child.height());
    return place;
}

bool IsSpectator(const QQuickItem& child)
{
    return child.objectName().startsWith(GrandstandCreator::SpectatorPrefix);
}

/// The names of the children, without repeats, in order of first appearance.
QStringList KindsOf(const QList<QQuickItem*>& children, bool spectators)
{
    QStringList kinds;
    for (const QQuickItem* child : children)
        if (IsSpectator(*child) == spectators && !kinds.contains(child->objectName()))
            kinds.append(child->objectName());
    return kinds;
}

QImage ImageOf(QQuickItem* child)
{
    auto* picture = qobject_cast<Picture*>(child);
    if (!picture)
        return {};
    if (!picture->Image().isNull())
        return picture->Image();
    return PictureCache::Instance()->Art(picture->Art(),
                                         QSize(qMax(1, int(child->width() * 2)), qMax(1, int(child->height() * 2))));
}

/// Fills the batch with every child of its name, within the limit of one draw.
void Fill(StandBatch& batch, const QList<QQuickItem*>& children, bool withSpeeds)
{
    for (QQuickItem* child : children) {
        if (child->objectName() != batch.name)
            continue;
        if (batch.count == GrandstandCreator::MaxInstances) {
            Log::Warning("The stand has more than {0} of {1}; the rest are left out.", batch.count, batch.name);
            break;
        }
        batch.matrices.push_back(PlaceOf(*child));
        if (withSpeeds)
            batch.speeds.push_back(GrandstandCreator::RandomAnimatorSpeed());
        ++batch.count;
    }
}

QSGGeometryNode* DrawBatch(QSGTexture* texture, const StandBatch& batch, double time)
{
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), batch.count * 6);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
    for (int index = 0; index < batch.count; ++index) {
        QTransform place = batch.matrices[index];
        if (!batch.speeds.empty())
            place = place * QTransform::fromTranslate(0, -6 * std::abs(std::sin(time * 3 * batch.speeds[index])));
        const QPointF corners[] = {place.map(QPointF(0, 0)), place.map(QPointF(1, 0)), place.map(QPointF(1, 1)),
                                   place.map(QPointF(0, 1))};
        const QPointF texture[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const int corner : {0, 1, 2, 0, 2, 3})
            (vertex++)->set(float(corners[corner].x()), float(corners[corner].y()), float(texture[corner].x()),
                            float(texture[corner].y()));
    }
    auto* material = new QSGTextureMaterial();
    material->setTexture(texture);
    material->setFiltering(QSGTexture::Linear);
    auto* node = new QSGGeometryNode();
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

GrandstandCreator::GrandstandCreator()
{
    setFlag(ItemHasContents);
}

double GrandstandCreator::RandomAnimatorSpeed()
{
    return 0.45 + QRandomGenerator::global()->generateDouble() * 0.75;
}

int GrandstandCreator::RandomIndex(int count)
{
    return count > 0 ? int(QRandomGenerator::global()->bounded(count)) : 0;
}

void GrandstandCreator::AfterInitialize()
{
    MyUI::AfterInitialize();
    if (!gpuInstancedMeshes)
        return;
    Batch();
    update();
}

QList<QQuickItem*> GrandstandCreator::LaidOut() const
{
    QList<QQuickItem*> children;
    for (QQuickItem* child : childItems())
        if (!child->objectName().isEmpty() && !spectator.contains(child))
            children.append(child);
    return children;
}

void GrandstandCreator::Batch()
{
    const QList<QQuickItem*> children = LaidOut();
    for (const QString& kind : KindsOf(children, false).mid(0, MaxKinds)) {
        const auto first = std::ranges::find(children, kind, &QQuickItem::objectName);
        StandBatch& batch = _geometry.emplace_back(StandBatch{.name = kind, .image = ImageOf(*first)});
        Fill(batch, children, false);
    }
    const QStringList spectatorKinds = KindsOf(children, true);
    for (int index = 0; index < int(spectator.size()) && index < MaxKinds; ++index) {
        if (index >= spectatorKinds.size()) {
            Log::Warning("The stand has more spectator looks than kinds of spectator.");
            break;
        }
        StandBatch& batch =
            _spectators.emplace_back(StandBatch{.name = spectatorKinds[index], .image = ImageOf(spectator[index])});
        Fill(batch, children, true);
    }
    for (QQuickItem* child : childItems())
        child->deleteLater();
}

void GrandstandCreator::OnUpdate(Seconds delta)
{
    MyUI::OnUpdate(delta);
    if (_spectators.empty() || !isVisible())
        return;
    _time += delta.count();
    update();
}

QSGNode* GrandstandCreator::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    if (_geometry.empty() && _spectators.empty())
        return nullptr;
    auto* root = new QSGNode();
    std::size_t kind = 0;
    for (const std::vector<StandBatch>* batches : {&_geometry, &_spectators}) {
        for (const StandBatch& batch : *batches) {
            if (_textures.size() <= kind)
                _textures.emplace_back(batch.image.isNull() ? nullptr : window()->createTextureFromImage(batch.image));
            if (batch.count > 0 && _textures[kind])
                root->appendChildNode(DrawBatch(_textures[kind].get(), batch, _time));
            ++kind;
        }
    }
    return root;
}

} // namespace kestrova
