/*
 * Fills one slot with a content and picks its effects by kind: GoldenSubstitutePlus gets rays and
 * sparkle, KPass rays alone, GoldenSubstitute sparkle alone, and other kinds neither.
 */
#include "screens/store/items/StoreItemContent.h"

#include "foundation/pictures/RemotePicture.h"
#include "ui/widgets/products/ProductLook.h"

namespace kestrova {

void StoreItemContent::Show(const DataProductContent& content)
{
    using enum ProductRefType;
    const auto kind = static_cast<ProductRefType>(content.ProductContentType);
    SetActive(true);
    SetTitle(Text(content.Title));
    SetRaysBehind(kind == GoldenSubstitutePlus || kind == KPass);
    SetSparkleInFront(kind == GoldenSubstitutePlus || kind == GoldenSubstitute);
    icon->SetPlaceholder(ProductLook::Of(kind).art);
    ShowRemotePicture(icon, content.IconUrl, Days(90));
}

} // namespace kestrova
