#pragma once

#include "engine/controls/Controls.h"
#include "engine/controls/PictureCache.h"
#include "ui/panels/base/MyUI.h"

#include <QSGTexture>
#include <QTransform>

namespace kestrova {

/// Whether a stand is drawn in batches.
struct Optimization
{
    bool GPUInstancedMaterials = true;
    bool GPUInstancedMeshes = true;
};

/// One kind of part of a stand, drawn in one go: its picture and where each of its instances stands.
struct StandBatch
{
    QString name;
    QImage image;
    std::vector<QTransform> matrices;
    /// For spectators, each instance's bobbing speed.
    std::vector<double> speeds;
    int count = 0;
};

/// What stands in one place of a stand.
enum class StandPart
{
    Step,
    Seat,
    Rail,
    Spectator
};

/// One place of a stand, in the stand's units; for a spectator, `look` is its variation.
struct StandPlace
{
    StandPart part;
    QRectF rect;
    int look = 0;
};

/// A stand laid out as many pictures (steps, seats, rails, spectators), which at start it turns into a few batches,
/// each drawn in one go, with the spectators bobbing at varied speeds. Unbatched, the pictures stay and stand still.
class GrandstandCreator : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// The looks of the parts, one template each.
    FIELD(Picture, step)
    FIELD(Picture, seat)
    FIELD(Picture, rail)
    /// One template for each spectator variation.
    FIELD_LIST(Picture, spectator)
    Q_PROPERTY(bool gpuInstancedMeshes MEMBER gpuInstancedMeshes)

public:
    static constexpr int MaxKinds = 10;
    static constexpr int MaxInstances = 1023;
    static constexpr int SpectatorVariations = 2;

    GrandstandCreator();

    /// Where every part of the stand stands, in drawing order: row by row from the top, a step, then each seat with
    /// its spectator; the rail in front.
    static const std::vector<StandPlace>& Layout();

    /// A spectator's bobbing speed, uniform from 0.45 to 1.2.
    static double RandomAnimatorSpeed();
    template <class T>
    static const T& GetRandomFromList(const std::vector<T>& list)
    {
        return list.at(RandomIndex(int(list.size())));
    }

    const std::vector<StandBatch>& Parts() const { return _geometry; }
    const std::vector<StandBatch>& SpectatorKinds() const { return _spectators; }

    bool gpuInstancedMeshes = true;

protected:
    void AfterInitialize() override;
    void OnUpdate(Seconds delta) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    static int RandomIndex(int count);
    void Batch();
    /// Unbatched, the stand's places become pictures of their own.
    void LayOut();
    Picture* LookOf(const StandPlace& place) const;

    std::vector<StandBatch> _geometry;
    std::vector<StandBatch> _spectators;
    /// Each kind's picture on the graphics card, made at its first drawing.
    std::vector<std::unique_ptr<QSGTexture>> _textures;
    double _time = 0;
};

} // namespace kestrova
