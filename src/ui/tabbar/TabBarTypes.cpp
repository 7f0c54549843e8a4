/*
 * Registers the bottom bar's components under string names, with the members that can be set by
 * name. Each string is paired with a member pointer: the compiler checks the pointer but not the
 * string, so a renamed member needs its string checked by hand. Members that the code fills at run
 * time are left out of the lists.
 */
#include "ui/tabbar/TabBarTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/tabbar/LayoutFixCellSize.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/ScrollRectEx.h"
#include "ui/tabbar/ScrollSnap.h"
#include "ui/tabbar/UIMainTab.h"
#include "ui/tabbar/UIPanelController.h"
#include "ui/tabbar/UIPanelPvP.h"

namespace quintet {

void DeclareTabBarScreenTypes(host::ComponentTypes& types) {
    types.Component<UIMainTab>("UIMainTab");
    // The base is named explicitly, after UIMainTab's own declaration.
    types.Component<UIPanelPvP>("UIPanelPvP").Inherits<UIMainTab>();
    types.Component<LayoutFixCellSize>("LayoutFixCellSize");
    // scrSnap is not a field here because ScrollSnap::Setup assigns it.
    types.Component<ScrollRectEx>("ScrollRectEx").Inherits<host::ScrollRect>();
    // The widths and points are left out, since Setup computes them from the viewport and the
    // items.
    types.Component<ScrollSnap>("ScrollSnap")
        .Field("targetViewport", &ScrollSnap::targetViewport)
        .Field("sre", &ScrollSnap::sre)
        .Field("items", &ScrollSnap::items);
    // m_MainTabs is absent because TabPages::Make rebuilds it from the page cells.
    types.Component<MenuController>("MenuController")
        .Field("PanelBlocklAll", &MenuController::PanelBlocklAll)
        .Field("m_ScrollRect", &MenuController::m_ScrollRect);
    // m_UIMainTab is left out as well: TabPages::Make links each tab to the page of the same
    // index.
    types.Component<BottomTabItem>("BottomTabItem")
        .Field("id", &BottomTabItem::id)
        .Field("target1", &BottomTabItem::target1)
        .Field("scroll", &BottomTabItem::scroll)
        .Field("imgIcon", &BottomTabItem::imgIcon)
        .Field("m_ImageButton", &BottomTabItem::m_ImageButton)
        .Field("m_ButtonSprites", &BottomTabItem::m_ButtonSprites)
        .Field("m_ButtonBGSprites", &BottomTabItem::m_ButtonBGSprites)
        .Field("txtTextTitle", &BottomTabItem::txtTextTitle)
        .Field("m_LayoutElement", &BottomTabItem::m_LayoutElement)
        .Field("m_PanelLock", &BottomTabItem::m_PanelLock);
    types.Component<BottomTabController>("BottomTabController")
        .Field("itemTabs", &BottomTabController::itemTabs)
        .Field("target1", &BottomTabController::target1)
        .Field("scroll", &BottomTabController::scroll)
        .Field("ex", &BottomTabController::ex)
        .Field("horizontalLayout", &BottomTabController::horizontalLayout)
        .Field("m_NotifyMines", &BottomTabController::m_NotifyMines)
        .Field("m_NotifyAdsQuest", &BottomTabController::m_NotifyAdsQuest);
    // The two target heights are not fields; Start writes them, so a value set earlier would be
    // lost.
    types.Component<UIPanelController>("UIPanelController")
        .Field("m_Rect", &UIPanelController::m_Rect)
        .Field("m_ButtonCollapse", &UIPanelController::m_ButtonCollapse)
        .Field("m_Blocker", &UIPanelController::m_Blocker)
        .Field("m_PanelBlack", &UIPanelController::m_PanelBlack)
        .Field("m_ImageNarrow", &UIPanelController::m_ImageNarrow);
}

}  // namespace quintet
