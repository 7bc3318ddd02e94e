/*
 * Rebuilds a popup's lines from data: Fill clears the parent and creates one child of the given
 * kind for each entry, and SetData fills that child.
 */
#include "screens/store/dialogs/StoreInfoLine.h"

#include "engine/scene/Templates.h"
#include "foundation/formatting/HtmlColor.h"
#include "foundation/pictures/RemotePicture.h"
#include "ui/widgets/products/ProductLook.h"

namespace kestrova {

void StoreInfoLine::Fill(QQuickItem* parent, const std::vector<DataLine>& lines, Kind kind)
{
    DestroyChildren(parent);
    for (const DataLine& line : lines)
        Templates::Instance()->Create<StoreInfoLine>(parent, kind)->SetData(line);
}

void StoreInfoLine::SetData(const DataLine& line)
{
    SetTitle(Text(line.LineTitle));
    // A legend line skips both setters, so these states stay as they were created.
    if (Variant() == StandardLine) {
        SetDescription(Text(line.LineDescripion));
        // A colour that cannot be parsed becomes white.
        SetTitleColor(ParseHtmlColor(Text(line.TitleColor)).value_or(Qt::white));
    }
    productIcon->SetActive(!Text(line.IconUrl).isEmpty());
    // A missing content type counts as 0 for the placeholder.
    productIcon->SetPlaceholder(ProductLook::Of(static_cast<ProductRefType>(line.ProductContentType.value_or(0))).art);
    ShowRemotePicture(productIcon, line.IconUrl, Days(30));
}

} // namespace kestrova
