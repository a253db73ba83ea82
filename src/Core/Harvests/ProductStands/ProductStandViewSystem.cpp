/*
 * Keeps each price board in step with its stand's product, rewriting the text and sprite only when
 * the product differs from ShownProduct.
 */
#include "Core/Harvests/ProductStands/ProductStandViewSystem.h"

#include "Common/Utils/Helper.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void ProductStandViewSystem::Run() {
    for (auto [entity, stand, view] : _stands) {
        const ProductConfig* product = stand.SelectProduct;
        Helper::SafeSetActive(view.ProductPriceView.Get(), product != nullptr);
        // An emptied stand keeps its ShownProduct, so restocking the same product just shows the
        // board again with its old text.
        if (!product || product == view.ShownProduct) continue;
        view.ShownProduct = product;
        if (view.ProductPriceText) view.ProductPriceText->SetText(product->SellingPrice.GetPriceText());
        if (view.ProductSprite) view.ProductSprite->SetSprite(product->Sprite());
    }
}

} // namespace Furrow
