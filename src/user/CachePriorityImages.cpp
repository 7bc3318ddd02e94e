#include "user/CachePriorityImages.h"

#include "foundation/pictures/PictureDecoder.h"
#include "foundation/pictures/SpriteCache.h"
#include "net/ServerManager.h"
#include "user/state/TutorialFlags.h"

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

template <class Part>
void PreloadParts(const std::vector<Part>& parts)
{
    for (const Part& part : parts)
        SpriteCache::Instance()->Load(Text(part.ImageUrl), {}, Days(30), true, PreloadedSide);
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
    PreloadParts(parts);
}

void CachePriorityImages::OnGetArmaData(const std::optional<DataEmblemListNew>& lists)
{
    if (!lists)
        return;
    const auto parts = AllParts({lists->Icons, lists->Backgrounds});
    TutorialFlags::Instance()->SetTutorialArmaSetted(std::ranges::any_of(parts, &DataEmblemList::IsSelected));
    PreloadParts(parts);
}

} // namespace kestrova
