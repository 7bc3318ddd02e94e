/*
 * Turns one fixed plan of places into either separate pictures or a few textured batches painted
 * through the scene graph. AfterInitialize chooses between the two by gpuInstancedMeshes. Once
 * batched, the matrices and speeds stay as they are: OnUpdate only moves a clock on and asks for a
 * repaint, and updatePaintNode builds the triangles anew from the batches and that clock. Textures
 * are matched to batches by a running index, geometry first and spectators second, so neither list
 * may be reordered or grow in the middle once drawing has begun.
 */
#include "screens/customisation/crowd/GrandstandCreator.h"

#include "core/Log.h"

#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrova {

namespace {

/// The stand's plan, in its units, measured from the first row: six rows of fourteen seats on steps, the fourth and
/// the eleventh seat of each row left empty for the aisles, and a rail in front.
constexpr int Rows = 6;
constexpr int Columns = 14;
constexpr double RowPitch = 86;
constexpr double SeatPitch = 69;
// Column numbers counted from zero.
constexpr std::array Aisles{3, 10};
// The rectangles for step, seat and spectator are those of row 0 and column 0; Plan shifts copies
// of them. The seat in row 2, column 3 starts at x = 18 + 3 * 69 = 225 and y = 150 + 2 * 86 = 322.
constexpr QRectF FirstStep{0, 176, 984, 24};
constexpr QRectF FirstSeat{18, 150, 52, 36};
constexpr QRectF FirstSpectator{22, 120, 44, 56};
// Placed once and not shifted by row: the last step ends at 176 + 5 * 86 + 24 = 630, so the rail
// lies below it.
constexpr QRectF Rail{0, 656, 984, 20};

std::vector<StandPlace> Plan()
{
    std::vector<StandPlace> places;
    for (int row = 0; row < Rows; ++row) {
        const double down = row * RowPitch;
        places.push_back({.part = StandPart::Step, .rect = FirstStep.translated(0, down)});
        for (int column = 0; column < Columns; ++column) {
            const QPointF along(column * SeatPitch, down);
            places.push_back({.part = StandPart::Seat, .rect = FirstSeat.translated(along)});
            // An aisle column still gets its seat and lacks only the spectator, which makes 84
            // seats and 72 spectators in all. The variations alternate along a row and from row to
            // row: row 1, column 2 gets (1 + 2) % 2 = 1.
            if (std::ranges::find(Aisles, column) == Aisles.end())
                places.push_back({.part = StandPart::Spectator,
                                  .rect = FirstSpectator.translated(along),
                                  .look = (row + column) % GrandstandCreator::SpectatorVariations});
        }
    }
    places.push_back({.part = StandPart::Rail, .rect = Rail});
    return places;
}

/// The batch a place belongs to.
QString NameOf(const StandPlace& place)
{
    switch (place.part) {
    case StandPart::Step:
        return "Step";
    case StandPart::Seat:
        return "Seat";
    case StandPart::Rail:
        return "Rail";
    case StandPart::Spectator:
        break;
    }
    // Looks count from 0 but names from 1. The name is also the key by which Batch groups places,
    // so two kinds must not share one.
    return QString("Spectator Variation %1").arg(place.look + 1);
}

/// Where a place stands: its position, and its size as the scale of a unit square.
QTransform PlaceOf(const QRectF& rect)
{
    QTransform place;
    // QTransform applies the later call to a point first, so the unit square is scaled and then
    // moved. Corner (1, 1) of the first seat lands on (18 + 52, 150 + 36) = (70, 186).
    place.translate(rect.x(), rect.y());
    place.scale(rect.width(), rect.height());
    return place;
}

QImage ImageOf(const Picture& look, QSizeF size)
{
    // A ready image wins over the art, which is otherwise rendered at twice the place's size: 104
    // by 72 for a seat of 52 by 36. The lower bound of 1 keeps a tiny place from asking for an
    // empty image.
    if (!look.Image().isNull())
        return look.Image();
    return PictureCache::Instance()->Art(look.Art(),
                                         QSize(qMax(1, int(size.width() * 2)), qMax(1, int(size.height() * 2))));
}

void Add(StandBatch& batch, const QRectF& rect, bool withSpeed)
{
    batch.matrices.push_back(PlaceOf(rect));
    // Speeds run parallel to the matrices for spectators and stay empty for the rest, which
    // DrawBatch takes to mean standing still.
    if (withSpeed)
        batch.speeds.push_back(GrandstandCreator::RandomAnimatorSpeed());
    ++batch.count;
}

QSGGeometryNode* DrawBatch(QSGTexture* texture, const StandBatch& batch, double time)
{
    // Six vertices for each place, as its two triangles share no indices: 36 spectators of one
    // variation make 216.
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), batch.count * 6);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
    for (int index = 0; index < batch.count; ++index) {
        QTransform place = batch.matrices[index];
        // The shift is multiplied on the right so that it comes after the scaling and counts in
        // the stand's units, at most 6 upwards. On the left it would be scaled by the place's
        // height as well. The absolute sine keeps a spectator from sinking below its place.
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
    // The node frees its geometry and material but not the texture, which belongs to _textures and
    // outlives the rebuilding of the nodes.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

GrandstandCreator::GrandstandCreator()
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
}

double GrandstandCreator::RandomAnimatorSpeed()
{
    return 0.45 + QRandomGenerator::global()->generateDouble() * 0.75;
}

int GrandstandCreator::RandomIndex(int count)
{
    // An empty list yields index 0, which makes the at() in GetRandomFromList throw.
    return count > 0 ? int(QRandomGenerator::global()->bounded(count)) : 0;
}

const std::vector<StandPlace>& GrandstandCreator::Layout()
{
    // Built at the first call and then shared by all stands, so the returned reference stays
    // valid.
    static const std::vector<StandPlace> layout = Plan();
    return layout;
}

void GrandstandCreator::AfterInitialize()
{
    MyUI::AfterInitialize();
    if (!gpuInstancedMeshes) {
        LayOut();
        return;
    }
    Batch();
    update();
}

Picture* GrandstandCreator::LookOf(const StandPlace& place) const
{
    switch (place.part) {
    case StandPart::Step:
        return step;
    case StandPart::Seat:
        return seat;
    case StandPart::Rail:
        return rail;
    case StandPart::Spectator:
        break;
    }
    return place.look < spectator.size() ? spectator[place.look] : nullptr;
}

void GrandstandCreator::LayOut()
{
    for (const StandPlace& place : Layout()) {
        const Picture* look = LookOf(place);
        if (!look)
            continue;
        auto* picture = new Picture(this);
        picture->setPosition(place.rect.topLeft());
        picture->setSize(place.rect.size());
        picture->SetArt(look->Art());
        picture->SetImage(look->Image());
    }
}

void GrandstandCreator::Batch()
{
    QStringList unseen;
    for (const StandPlace& place : Layout()) {
        const bool isSpectator = place.part == StandPart::Spectator;
        std::vector<StandBatch>& batches = isSpectator ? _spectators : _geometry;
        const QString name = NameOf(place);
        auto batch = std::ranges::find(batches, name, &StandBatch::name);
        if (batch == batches.end()) {
            const Picture* look = LookOf(place);
            // The limit on kinds holds for each of the two lists separately. Every further place
            // of a kind left out comes through here again, and the list of names keeps the warning
            // to one for each kind.
            if (!look || int(batches.size()) == MaxKinds) {
                if (!unseen.contains(name))
                    Log::Warning("The stand has no look for {0}; it is left out.", name);
                unseen.append(name);
                continue;
            }
            // The first place of a kind sets the size its image is rendered at, which suits the
            // others because the plan gives a kind one size.
            batch = batches.insert(batches.end(), StandBatch{.name = name, .image = ImageOf(*look, place.rect.size())});
        }
        // Within the limit of one draw.
        if (batch->count == MaxInstances) {
            if (!unseen.contains(name))
                Log::Warning("The stand has more than {0} of {1}; the rest are left out.", MaxInstances, name);
            unseen.append(name);
            continue;
        }
        Add(*batch, place.rect, isSpectator);
    }
    // The batches now hold their own images and positions, so the child pictures would only be
    // painted a second time. Templates among them go too, so LookOf must not be called after this.
    for (QQuickItem* child : childItems())
        child->deleteLater();
}

void GrandstandCreator::OnUpdate(Seconds delta)
{
    MyUI::OnUpdate(delta);
    // The clock also stands still while the stand is hidden, so the bobbing goes on from where it
    // stopped.
    if (_spectators.empty() || !isVisible())
        return;
    _time += delta.count();
    update();
}

QSGNode* GrandstandCreator::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Deleting the old root deletes its child nodes too; the positions change with the time, so
    // the whole tree is made again.
    delete old;
    if (_geometry.empty() && _spectators.empty())
        return nullptr;
    auto* root = new QSGNode();
    std::size_t kind = 0;
    for (const std::vector<StandBatch>* batches : {&_geometry, &_spectators}) {
        for (const StandBatch& batch : *batches) {
            // Textures need the window's scene graph, so they are made here and only once. A
            // missing image still takes up a null entry, which keeps the index in step with the
            // batches.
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
