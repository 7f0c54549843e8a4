/*
 * Fills one wheel face; Setup clears the hero-piece marker, so ShowHeroPiece has to be called
 * after it.
 */
#include "ui/wheel/UISpinPiece.h"

#include "ui/widgets/WidgetText.h"

namespace quintet {

void UISpinPiece::Setup(const std::string& sprite, const std::string& amount, bool isHighlighted) {
    SetSprite(m_ImageItem, sprite);
    SetLabel(m_TextAmount, amount);
    SetShown(m_ImageBG, isHighlighted);
    SetShown(m_ImageHeroPiece, false);
}

void UISpinPiece::ShowHeroPiece(bool shown) { SetShown(m_ImageHeroPiece, shown); }

}  // namespace quintet
