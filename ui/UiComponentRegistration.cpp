/*
 * Hands the interface's component classes to the engine's component registry in a single call. The
 * includes and the type list work together: a class has to be declared by one of the headers
 * before it can stand as a template argument below. Nothing is created here and no state is kept
 * in this code; it only tells the registry which classes exist, so the call has to come before the
 * first template that names one of them is loaded.
 */
#include "ui/UiComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/ItemBar.h"
#include "ui/controls/LoadingLabel.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/MyButtonStrategyService.h"
#include "ui/controls/MyUIButtonColor.h"
#include "ui/controls/PlayerBagWrapContent.h"
#include "ui/controls/ScrollViewContainer.h"
#include "ui/controls/TitleScrollViewController.h"
#include "ui/controls/WidgetFixes.h"
#include "ui/helpers/ViewHelpers.h"
#include "ui/popups/ConmonPop.h"
#include "ui/popups/GetCoinPanel.h"
#include "ui/popups/PopupCopy.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/popups/ZorvEventLimitTipsWindow.h"
#include "ui/popups/ZorvtishiWindows.h"
#include "ui/views/ImplViewBase.h"
#include "ui/views/UiRenderSort.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ModelViewWidgets.h"
#include "ui/views/PageSlot.h"
#include "ui/views/UIStyleControllerBasicClass.h"
#include "ui/views/ZorVUiTween.h"
#include "ui/views/ZorvScreenTouchEffectManager.h"
#include "ui/controls/ZorvEventTimeInfo.h"

void RegisterUiComponents() {
  // The compiler catches a listed name that does not exist, but not a class that was forgotten.
  // One header may need several entries: ItemBar.h declares both ItemBar and ItemBase, and each is
  // listed by itself. A class inside a namespace is written with it, as
  // Tavori::UIStyleControllerBasicClass is.
  engine::ComponentRegistry::RegisterAll<
    ImplViewBase,
    ViewBase,
    GetCoinPanel,
    ViewBtn,
    UiRenderSort,
    SetRenderQueue,
    SetOtherRenderQueue,
    SetSortOrder,
    ZorvScreenTouchEffectManager,
    ScreenTouchEffect,
    MyButton,
    ZorvEventTimeInfo,
    MyButtonStrategyService,
    MyUIButtonColor,
    ScrollViewContainer,
    ItemBar,
    ItemBase,
    PlayerBagWrapContent,
    PlayerListWrapContent,
    ScrollViewLimitedManager,
    TitleScrollViewController,
    WindowBase,
    CommonPopupWindow,
    ZorvtishiWindows,
    ConmonPop,
    ZorvCommonPopup,
    ZorvEventLimitTipsWindow,
    MyTweenScale,
    Mylablefix,
    MyAlignmentCenter,
    UiAnimationContral,
    ParentActiveFalse,
    ZorvRootController,
    QuickGet3DUiRoot,
    GetThisGameObjct,
    ReActiveAnchor,
    ClearChild,
    MaskStartActive,
    MetaMarker,
    PopupCopy,
    PopupCopyItem,
    DaoJishiTool,
    LoadingLabel,
    Tavori::UIStyleControllerBasicClass,
    ZorVUiTween,
    ZorVUiTweenCundangdian,
    UIInputCharFix,
    UILableCleaner,
    UIMaskControler,
    UISpriteDimensionsFix,
    FixPositonToParentOrTarget,
    IconCutOffBlendModifier,
    UIGlobalStatus,
    Scissor,
    PageSlot,
    Rotation_ObjectDisplay,
    ChestModelRotationController>();
}
