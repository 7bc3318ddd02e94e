#include "user/CachePriorityImages.h"

#include "foundation/pictures/SpriteCache.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "net/ServerManager.h"
#include "user/state/TutorialFlags.h"

#include <set>

namespace kestrova {

namespace {

template <class Part>
std::vector<Part> AllParts(std::initializer_list<OptionalList<Part>> lists)
{
    std::vector<Part> parts;
    for (const auto& list : lists)
        std::ranges::copy(Items(list), std::back_inserter(parts));
    return parts;
}

/// What the preloading decodes at. It is there to bring the files onto the disk: the editors decode each part at the
/// size that they show it at, once it comes into sight, so a picture at no size in particular would only take memory.
const int PreloadedSide = ShownSide(1);

/// How many parts on either side of the chosen one an editor's strip shows as it opens.
constexpr int PartsInSight = 3;

/// The parts that an editor's strip shows as it opens: those around the chosen one, or around the first where none is
/// chosen, which on a strip that loops takes in the last ones too. The others load as they come into sight, so that
/// a long list costs no more at the start than a short one.
template <class Part>
void PreloadParts(const OptionalList<Part>& list)
{
    const std::vector<Part>& parts = Items(list);
    const int count = int(parts.size());
    if (count == 0)
        return;
    int middle = 0;
    for (int place = 0; place < count; ++place)
        if (parts[place].IsSelected)
            middle = place;
    std::set<int> places;
    for (int offset = -PartsInSight; offset <= PartsInSight; ++offset)
        places.insert(((middle + offset) % count + count) % count);
    for (const int place : places)
        SpriteCache::Instance()->Load(Text(parts[place].ImageUrl), {}, Days(30), true, PreloadedSide);
}

} // namespace

CachePriorityImages::CachePriorityImages()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::GetArmaData>(this, &CachePriorityImages::OnGetArmaData);
    server.RegisterHandler<Opcodes::GetStadiumData>(this, &CachePriorityImages::OnGetStadiumData);
    // The lists are the user's own, and the initial data resets what they tell.
    server.RegisterHandler<Opcodes::GetInitialData>(this, &CachePriorityImages::RequestLists);
}

void CachePriorityImages::RequestLists()
{
    ServerManager::Instance()->Send<Opcodes::GetStadiumData>({.showLoading = false});
    ServerManager::Instance()->Send<Opcodes::GetArmaData>({.showLoading = false});
}

void CachePriorityImages::OnGetStadiumData(const std::optional<DataStadiumLogoList>& lists)
{
    if (!lists)
        return;
    const auto parts = AllParts({lists->Logos, lists->MaskOne, lists->MaskTwo});
    TutorialFlags::Instance()->SetTutorialStadiumSetted(std::ranges::any_of(parts, &DataStadiumLogo::IsSelected));
    for (const auto* list : {&lists->Logos, &lists->MaskOne, &lists->MaskTwo})
        PreloadParts(*list);
}

void CachePriorityImages::OnGetArmaData(const std::optional<DataEmblemListNew>& lists)
{
    if (!lists)
        return;
    const auto parts = AllParts({lists->Icons, lists->Backgrounds});
    TutorialFlags::Instance()->SetTutorialArmaSetted(std::ranges::any_of(parts, &DataEmblemList::IsSelected));
    for (const auto* list : {&lists->Icons, &lists->Backgrounds})
        PreloadParts(*list);
}

} // namespace kestrova
