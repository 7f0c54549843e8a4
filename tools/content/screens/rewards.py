"""The reward screens: the box popup with its burst clips, the box list panel, and the wheel popup
with its wheel and box tabs.

Each box visual's "Open" clip raises FX once, at the burst; the reveal starts only from it."""

import math

from .system import REWARD_CARD
from .widgets import blocker, button, image, label, node, popup, rect, stretch

BOX_CONTROLLER = "BoxOpen"
CARD_CONTROLLER = "CardAppear"
BURST_SECONDS = 0.5

# Screen labels: 6700-6799 (tools/texts/reward_screens.json).
TAP_TO_OPEN, WHEEL, BOXES, SPIN, SPIN_TEN, FREE, SKIP, OPEN, OPEN_TEN = 6700, 6701, 6702, 6703, 6704, 6705, 6706, 6707, 6708
NORMAL_BOX, EPIC_BOX, HERO_BOX, EQUIPMENT_BOX, TICKETS = 6709, 6710, 6711, 6712, 6713
WATCH_VIDEO, CLOSE = 206, 6013

BOX_TYPES = [("Normal", "NORMAL", NORMAL_BOX, "box_normal", 50), ("Epic", "EPIC", EPIC_BOX, "box_epic", 300),
             ("Hero", "HERO", HERO_BOX, "box_hero", 400), ("Equipment", "EQUIPMENT", EQUIPMENT_BOX, "box_equipment", 400)]


def box_controller():
    return {"controller": {
        "name": BOX_CONTROLLER, "defaultState": "Idle",
        "parameters": [{"name": "Open", "type": "Trigger"}],
        "clips": [{"name": "idle", "length": 1.0, "loop": True},
                  {"name": "open", "length": 1.0, "events": [{"time": BURST_SECONDS, "method": "FX"}]}],
        "states": [{"name": "Idle", "clip": "idle"}, {"name": "Open", "clip": "open", "holdAtEnd": True}],
        "transitions": [{"from": ["Idle"], "to": "Open", "trigger": "Open"}],
    }}


def card_controller():
    return {"controller": {
        "name": CARD_CONTROLLER, "defaultState": "Hidden",
        "parameters": [{"name": "Appear", "type": "Trigger"}],
        "clips": [{"name": "hidden", "length": 1.0, "loop": True}, {"name": "appear", "length": 0.4}],
        "states": [{"name": "Hidden", "clip": "hidden"}, {"name": "Appear", "clip": "appear", "holdAtEnd": True}],
        "transitions": [{"to": "Appear", "trigger": "Appear"}],
    }}


def documents():
    """Other documents of the family, by asset path."""
    return {f"animators/{BOX_CONTROLLER}": box_controller(), f"animators/{CARD_CONTROLLER}": card_controller()}


def _text(name, position, size, text="", font=48):
    return label(name, position, size, text=text, font=font)


def _card(name, position, parent):
    """A reward card inside a screen, in the reward card's own form; `parent` is its parent's path."""
    path = f"{parent}/{name}"
    return node(name, [rect(position, (220, 260)), {"type": "UIItem", "fields": {
        "m_ImageItem": {"path": f"{path}/Icon"}, "m_TextAmount": {"path": f"{path}/Amount"}}}],
        [image("Icon", (0, 20), (160, 160)), label("Amount", (0, -100), (220, 60))])


def _open_box():
    boxes = [node(name, [rect((0, 200), (500, 500)), {"type": "Image", "fields": {"sprite": sprite}},
                         {"type": "Animator", "fields": {"controller": BOX_CONTROLLER}}, {"type": "UIBoxAnimator"}],
                  active=False)
             for name, sprite in (("NormalBox", "box_normal"), ("RareBox", "box_rare"), ("EpicBox", "box_epic"))]
    tap = node("ButtonOpenCard", [stretch(), {"type": "Image", "fields": {"color": "#00000001"}},
                                  {"type": "Button", "fields": {"onClick": [{"target": "", "method": "OnOpenBox"}]}}],
               [label("Hint", (0, -760), (800, 80), TAP_TO_OPEN, upper=True)])
    cards = node("Cards", [rect((0, -80), (960, 900)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [220, 260], "cellSpacing": [20, 20], "constraintCount": 4}}], active=False)
    single = node("SingleCard", [rect((0, 0), (300, 360)), {"type": "Animator", "fields": {"controller": CARD_CONTROLLER}}],
                  [_card("Card", (0, 0), "SingleCard")], active=False)
    effect = node("EffectOpen", [rect((0, 200), (10, 10)), {"type": "ParticleSystem", "fields": {"duration": 1.0}},
                                 {"type": "ParticleSystems", "fields": {"m_ParticleSystems": [{"path": "EffectOpen"}]}}])
    return popup("UI/PopupOpenBox", "PopupOpenBox", {
        "m_RewardCardTemplate": {"template": REWARD_CARD}, "m_RewardCardParent": {"path": "RewardList/Cards"},
        "m_NormalBox": {"path": "NormalBox"}, "m_RareBox": {"path": "RareBox"}, "m_EpicBox": {"path": "EpicBox"},
        "m_PanelRewardList": {"path": "RewardList"}, "m_TextAmountCard": {"path": "Counter"},
        "m_CardAnimator": {"path": "SingleCard"}, "m_OpeningCard": {"path": "SingleCard/Card"},
        "m_ButtonOpenCard": {"path": "ButtonOpenCard"}, "m_EffectOpen": {"path": "EffectOpen"}},
        [blocker(), *boxes, effect, node("RewardList", [rect((0, 0), (1000, 1000))], [cards], active=False), single,
         _text("Counter", (0, 560), (300, 100), "0", font=64), tap],
        [("m_ButtonOpenCard", "ButtonOpenCard"), ("m_TextAmountCard", "Counter"), ("m_Cards", "RewardList/Cards")])


def _price_button(name, position, size, method=None):
    """A gem button: its label is the price."""
    fields = {"onClick": [{"target": "", "method": method}]} if method else {}
    return node(name, [rect(position, size), {"type": "Image", "fields": {"sprite": "button_gem"}},
                       {"type": "Button", "fields": fields}], [_text("Price", (30, 0), size, "0", font=44)])


def _box_row(name, box_type, text_id, sprite, price, y):
    path = f"Rows/{name}"
    return node(name, [rect((0, y), (960, 260)), {"type": "UIBox", "fields": {
        "m_ButtonOpen": {"path": f"{path}/ButtonOpen"}, "m_ButtonFree": {"path": f"{path}/ButtonFree"},
        "m_ButtonOpenByGem": {"path": f"{path}/ButtonGem"}, "m_BoxType": box_type,
        "m_PanelAmount": {"path": f"{path}/Amount"}, "m_TextRemainingBox": {"path": f"{path}/Amount"},
        "m_TextPrice": {"path": f"{path}/ButtonGem/Price"}, "m_TextDes": {"path": f"{path}/Description"},
        "m_Price": price, "m_RewardAmount": 3}}],
        [image("Icon", (-360, 0), (200, 200), sprite), label("Name", (-60, 60), (400, 70), text_id, upper=True),
         _text("Description", (-60, -20), (400, 70), font=34), _text("Amount", (-60, -90), (200, 60), "0", font=40),
         button("ButtonOpen", (330, 0), (260, 120), "button_green", OPEN),
         button("ButtonFree", (330, 0), (260, 120), "button_green", FREE),
         _price_button("ButtonGem", (330, 0), (260, 120))])


def _panel_box():
    rows = [_box_row(name, box_type, text_id, sprite, price, 420 - 280 * i)
            for i, (name, box_type, text_id, sprite, price) in enumerate(BOX_TYPES)]
    root = {"components": [stretch(), {"type": "UIPanelBox", "fields": {
        "m_PanelLock": {"path": "Lock"}, "m_UINormalBox": {"path": "Rows/Normal"}, "m_UIEpicBox": {"path": "Rows/Epic"},
        "m_UIHeroBox": {"path": "Rows/Hero"}, "m_UIEquipmentBox": {"path": "Rows/Equipment"},
        "m_ButtonNormalBoxVideo": {"path": "ButtonVideo"}, "m_TextNormalBoxRemainTime": {"path": "VideoCountdown"},
        "m_TextUnlockRequire": {"path": "Lock/Text"}}}],
        "children": [
            node("Rows", [rect((0, 0), (960, 1200))], rows),
            button("ButtonVideo", (0, -720), (420, 120), "button_video", WATCH_VIDEO),
            _text("VideoCountdown", (0, -720), (420, 80), font=40),
            node("Lock", [stretch(), {"type": "Image", "fields": {"color": "#000000C0", "raycastTarget": True}}],
                 [_text("Text", (0, 0), (800, 120), font=56)]),
        ]}
    return {"name": "UI/PanelBox", "root": root}


def _wheel():
    base = "Panel/Spin"
    slots, highlights = [], []
    for i in range(8):
        # Slot i clockwise from the top, as the pointer reads them turning.
        angle = math.radians(22.5 + 45 * i)
        slot = f"{base}/Wheel/Slot{i}"
        at = (round(260 * math.sin(angle)), round(260 * math.cos(angle)))
        slots.append(node(f"Slot{i}", [rect(at, (160, 160)), {"type": "UISpinPiece", "fields": {
            "m_ImageBG": {"path": f"{slot}/BG"}, "m_ImageItem": {"path": f"{slot}/Icon"},
            "m_ImageHeroPiece": {"path": f"{slot}/Piece"}, "m_TextAmount": {"path": f"{slot}/Amount"}}}],
            [image("BG", (0, 0), (160, 160), "wheel_slot_bg"), image("Icon", (0, 10), (110, 110)),
             image("Piece", (50, 60), (50, 50), "icon_piece"), _text("Amount", (0, -70), (160, 50), font=34)]))
        highlights.append(image(f"Highlight{i}", (0, 0), (420, 420), "wheel_highlight", color="#FFFFFF00"))
    wheel = node("Wheel", [rect((0, 180), (760, 760)), {"type": "Image", "fields": {"sprite": "wheel"}}],
                 slots + [node("Highlights", [rect((0, 0), (760, 760))], highlights)])
    prize = node("Prize", [rect((0, 180), (500, 500)), {"type": "Animator", "fields": {"controller": CARD_CONTROLLER}}],
                 [_card("Card", (0, 0), f"{base}/Prize"), image("Piece", (80, 110), (60, 60), "icon_piece"),
                  _text("Amount", (0, -200), (400, 80), font=56)], active=False)
    ten = node("TenRewards", [rect((0, 180), (960, 700)), {"type": "Image", "fields": {"color": "#000000C0"}}],
               [node("Cards", [rect((0, 0), (960, 600)), {"type": "GridLayoutGroup", "fields": {
                   "cellSize": [220, 260], "cellSpacing": [20, 20], "constraintCount": 4}}])], active=False)
    skip = node("ButtonSkip", [rect((-300, -560), (320, 90)), {"type": "Image", "fields": {"sprite": "switch_frame"}},
                               {"type": "Button"}],
                [image("Tick", (-120, 0), (60, 60), "tick"), label("Label", (40, 0), (240, 90), SKIP)])
    spin = node("Spin", [stretch(), {"type": "UIPanelSpin", "fields": {
        "m_SpinnerImage": {"path": f"{base}/Wheel"}, "m_AccelerationUp": 200.0, "m_AccelerationDown": 60.0,
        "m_TimeSpeedUp": 1.0, "m_UIReward": {"path": f"{base}/Prize/Card"},
        "m_SpinRewardAnimator": {"path": f"{base}/Prize"}, "m_PrizeObject": {"path": f"{base}/Prize"},
        "m_RewardCardTemplate": {"template": REWARD_CARD}, "m_UIRewardPanel": {"path": f"{base}/TenRewards/Cards"},
        "m_Panel10Rewards": {"path": f"{base}/TenRewards"}, "m_SkipCutsceneTick": {"path": f"{base}/ButtonSkip/Tick"},
        "m_ButtonSpin": {"path": f"{base}/ButtonSpin"}, "m_ButtonSpin10": {"path": f"{base}/ButtonSpin10"},
        "m_ButtonWatch": {"path": f"{base}/ButtonWatch"}, "m_ButtonFree": {"path": f"{base}/ButtonFree"},
        "m_ButtonSkipCutScene": {"path": f"{base}/ButtonSkip"}, "m_ButtonClose": {"path": "Panel/ButtonClose"},
        "m_ButtonClose2": {"path": "ButtonClose2"}, "m_ButtonBox": {"path": "Panel/Turning"},
        "m_TextFinalRewardAmount": {"path": f"{base}/Prize/Amount"}, "m_LabelRemainSpin": {"path": f"{base}/Tickets/Count"},
        "m_TextAdsSpinCooldown": {"path": f"{base}/ButtonWatch/Countdown"}, "m_ImagePiece": {"path": f"{base}/Prize/Piece"},
        "m_UISpinPieces": [{"path": f"{base}/Wheel/Slot{i}"} for i in range(8)],
        "m_HightlightImages": [{"path": f"{base}/Wheel/Highlights/Highlight{i}"} for i in range(8)]}}],
        [wheel, image("Pointer", (0, 600), (80, 120), "wheel_pointer"), prize, ten, skip,
         node("Tickets", [rect((300, -560), (320, 90))], [label("Label", (-60, 0), (200, 90), TICKETS),
                                                          _text("Count", (100, 0), (120, 90), "0")]),
         button("ButtonSpin", (-220, -400), (380, 130), "button_green", SPIN),
         button("ButtonFree", (-220, -400), (380, 130), "button_green", FREE),
         button("ButtonSpin10", (220, -400), (380, 130), "button_green", SPIN_TEN),
         node("ButtonWatch", [rect((0, -700), (460, 120)), {"type": "Image", "fields": {"sprite": "button_video"}},
                              {"type": "Button"}], [_text("Countdown", (0, 0), (460, 120), font=44)])])
    box_base = "Panel/Boxes"
    icons = []
    for i, (name, box_type, text_id, sprite, _) in enumerate(BOX_TYPES):
        icon = f"{box_base}/Icons/{name}"
        icons.append(node(name, [rect((-330 + 220 * i, 0), (200, 200)), {"type": "Image", "fields": {"sprite": sprite}},
                                 {"type": "Button", "fields": {"onClick": [{"target": icon, "method": "OnClick"}]}},
                                 {"type": "UIBox2", "fields": {"m_NotifyPoint": {"path": f"{icon}/Dot"},
                                                               "m_TextAmount": {"path": f"{icon}/Amount"},
                                                               "m_BoxType": box_type}}],
                          [image("Dot", (80, 80), (40, 40), "dot_red"), _text("Amount", (0, -80), (200, 50), "0", 36)]))
    previews = [node(f"Preview{name}", [rect((0, -120), (900, 200))], [label("Label", (0, 0), (900, 80), text_id, upper=True)],
                     active=False) for name, _, text_id, _, _ in BOX_TYPES]
    boxes = node("Boxes", [stretch(), {"type": "UIPanelBox2", "fields": {
        "m_ImageBox": {"path": f"{box_base}/Box"}, "m_ImageBox2": {"path": f"{box_base}/BoxSmall"},
        "m_TextRemaining": {"path": f"{box_base}/Remaining"}, "m_TextPrice1": {"path": f"{box_base}/ButtonOpenGem/Price"},
        "m_TextPrice10": {"path": f"{box_base}/ButtonOpen10Gem/Price"}, "m_ButtonOpen": {"path": f"{box_base}/ButtonOpen"},
        "m_ButtonOpenX10": {"path": f"{box_base}/ButtonOpen10"}, "m_ButtonOpen_Gem": {"path": f"{box_base}/ButtonOpenGem"},
        "m_ButtonOpenX10_Gem": {"path": f"{box_base}/ButtonOpen10Gem"},
        "m_UINormalBox": {"path": f"{box_base}/Icons/Normal"}, "m_UIEpicBox": {"path": f"{box_base}/Icons/Epic"},
        "m_UIHeroBox": {"path": f"{box_base}/Icons/Hero"}, "m_UIEquipmentBox": {"path": f"{box_base}/Icons/Equipment"},
        "m_SelectedBorder": {"path": f"{box_base}/Icons/Border"},
        "m_PreviewRewards": [{"path": f"{box_base}/Preview{name}"} for name, *_ in BOX_TYPES],
        "m_BoxSprites": [sprite for _, _, _, sprite, _ in BOX_TYPES]}}],
        [node("Icons", [rect((0, 560), (900, 220))], icons + [image("Border", (-330, 0), (220, 220), "box_border")]),
         image("Box", (0, 220), (400, 400)), image("BoxSmall", (0, 220), (120, 120)),
         _text("Remaining", (0, 0), (300, 70), "0"), *previews,
         button("ButtonOpen", (-220, -420), (380, 130), "button_green", OPEN),
         button("ButtonOpen10", (220, -420), (380, 130), "button_green", OPEN_TEN),
         _price_button("ButtonOpenGem", (-220, -420), (380, 130)),
         _price_button("ButtonOpen10Gem", (220, -420), (380, 130)),
         button("ButtonVideo", (0, -600), (420, 120), "button_video", WATCH_VIDEO, "OnOpenNormalBoxByWatch", box_base)],
        active=False)
    tabs = [button("TabSpin", (-220, 820), (400, 120), "tab", WHEEL), button("TabBox", (220, 820), (400, 120), "tab", BOXES)]
    tabs[0]["children"].append(image("Dot", (170, 40), (40, 40), "dot_red"))
    tabs[1]["children"].append(image("Dot", (170, 40), (40, 40), "dot_red"))
    panel = node("Panel", [rect((0, 0), (1040, 1800)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                 tabs + [spin, boxes, node("Turning", [stretch(), {"type": "Image", "fields": {"color": "#00000001",
                                                                                              "raycastTarget": True}}],
                                           active=False),
                         button("ButtonClose", (460, 860), (110, 110), "button_close", CLOSE, "OnClose")])
    fields = [("m_TabSpin", "Panel/TabSpin"), ("m_TabBox", "Panel/TabBox"), ("m_ButtonClose", "Panel/ButtonClose"),
              ("m_ButtonSpin", f"{base}/ButtonSpin"), ("m_ButtonFree", f"{base}/ButtonFree"),
              ("m_ButtonSpin10", f"{base}/ButtonSpin10"), ("m_ButtonWatch", f"{base}/ButtonWatch"),
              ("m_ButtonSkip", f"{base}/ButtonSkip"), ("m_Prize", f"{base}/Prize"), ("m_Tickets", f"{base}/Tickets/Count"),
              ("m_ButtonOpen", f"{box_base}/ButtonOpen"), ("m_ButtonOpen10", f"{box_base}/ButtonOpen10"),
              ("m_ButtonOpenGem", f"{box_base}/ButtonOpenGem"), ("m_ButtonOpen10Gem", f"{box_base}/ButtonOpen10Gem"),
              ("m_BoxVideo", f"{box_base}/ButtonVideo")]
    fields += [(f"m_Icon{name}", f"{box_base}/Icons/{name}") for name, *_ in BOX_TYPES]
    return popup("UI/PopupSpinBox", "PopupSpinBox", {
        "m_UIPanelBox": {"path": box_base}, "m_UIPanelSpin": {"path": base},
        "m_ButtonSpin": {"path": "Panel/TabSpin"}, "m_ButtonBox": {"path": "Panel/TabBox"},
        "m_NotifyBox": {"path": "Panel/TabBox/Dot"}, "m_NotifySpin": {"path": "Panel/TabSpin/Dot"}},
        [blocker(), node("ButtonClose2", [rect((0, -1000), (10, 10)), {"type": "Button"}]), panel], fields)


def build():
    """Template name -> template."""
    templates = [_open_box(), _panel_box(), _wheel()]
    return {template["name"]: template for template in templates}
