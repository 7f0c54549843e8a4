"""The system popups: message, network error, rewards (with its card), settings, rate request."""

from .widgets import blocker, button, image, label, node, popup, rect

# Screen labels of the system popups: 6000-6099.
TEXTS = {
    6000: "Settings", 6001: "Sound", 6002: "Music", 6003: "Language", 6004: "Rewards", 6005: "OK",
    6006: "No connection", 6007: "Please check your internet connection and try again.", 6008: "Rate us",
    6009: "Enjoying the game? Rate it in the store!", 6010: "Rate", 6011: "No, thanks", 6012: "Later",
    6013: "Close",
}

REWARD_CARD = "UI/RewardCard"


def _panel(children, size=(900, 1000)):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _close(method="OnClose"):
    return button("ButtonClose", (380, 440), (120, 120), "button_close", 6013, method)


def _message():
    return popup("UI/PopupMessage", "PopupMessage", {
        "m_TextTitle": {"path": "Panel/Title"}, "m_TextMessage": {"path": "Panel/Message"}},
        [blocker(), _panel([label("Title", (0, 380), (800, 100), font=56), label("Message", (0, 60), (800, 400)),
                            button("ButtonOk", (0, -380), (360, 130), "button_green", 6005, "OnClose", "")])],
        [("m_ButtonOk", "Panel/ButtonOk")])


def _error_network():
    return popup("UI/PopupErrorNetwork", "PopupErrorNetwork", {},
                 [blocker(), _panel([label("Title", (0, 380), (800, 100), 6006, upper=True, font=56),
                                     label("Message", (0, 60), (800, 400), 6007),
                                     button("ButtonOk", (0, -380), (360, 130), "button_green", 6005, "OnClose")])],
                 [("m_ButtonOk", "Panel/ButtonOk")])


def _reward_card():
    root = {"components": [rect((0, 0), (220, 260)), {"type": "UIItem", "fields": {
        "m_ImageItem": {"path": "Content/Icon"}, "m_ImagePiece": {"path": "Piece"}, "m_Content": {"path": "Content"},
        "m_PanelClass": {"path": "Class"}, "m_TextAmount": {"path": "Content/Amount"},
        "m_ImageClass": {"path": "Class/Icon"}}}],
        "children": [
            image("Piece", (0, 0), (220, 260), "frame_piece"),
            node("Content", [rect((0, 0), (220, 260))], [image("Icon", (0, 20), (160, 160)),
                                                         label("Amount", (0, -100), (220, 60))]),
            node("Class", [rect((-80, 100), (60, 60))], [image("Icon", (0, 0), (60, 60))]),
        ]}
    return {"name": REWARD_CARD, "root": root}


def _rewards():
    grid = node("List", [rect((0, 0), (820, 600)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [220, 260], "cellSpacing": [20, 20], "constraintCount": 3}}])
    return popup("UI/PopupRewards", "PopupRewards", {
        "m_ItemTemplate": {"template": REWARD_CARD}, "m_Parent": {"path": "Panel/List"}},
        [blocker(), _panel([label("Title", (0, 420), (800, 100), 6004, upper=True, font=56), grid,
                            button("ButtonOk", (0, -400), (360, 130), "button_green", 6005, "OnClose")])],
        [("m_ButtonOk", "Panel/ButtonOk"), ("m_List", "Panel/List")])


def _switch_row(name, y, text_id, method):
    return node(name, [rect((0, y), (800, 140))], [
        label("Label", (-200, 0), (400, 100), text_id, upper=True),
        node("Switch", [rect((240, 0), (220, 110)), {"type": "Image", "fields": {"sprite": "switch_on"}},
                        {"type": "Button", "fields": {"onClick": [{"target": "", "method": method}]}}],
             [label("Label", (0, 0), (220, 110), text_id)]),
    ])


def _settings():
    language = node("Language", [rect((0, -220), (800, 140))], [
        label("Label", (-200, 0), (400, 100), 6003, upper=True),
        node("Dropdown", [rect((200, 0), (340, 110)), {"type": "Image", "fields": {"sprite": "dropdown"}},
                          {"type": "Dropdown", "fields": {
                              "captionText": {"path": "Panel/Language/Dropdown/Caption"},
                              "onValueChanged": [{"target": "", "method": "OnLanguageChange"}]}}],
             [label("Caption", (0, 0), (340, 110))]),
    ])
    return popup("UI/PopupSettings", "PopupSettings", {
        "m_DropDown": {"path": "Panel/Language/Dropdown"},
        "m_ImageSound": {"path": "Panel/Sound/Switch"}, "m_ImageMusic": {"path": "Panel/Music/Switch"},
        "m_SpriteSounds": ["switch_off", "switch_on"], "m_SpriteMusics": ["switch_off", "switch_on"]},
        [blocker(), _panel([label("Title", (0, 420), (800, 100), 6000, upper=True, font=56),
                            _switch_row("Sound", 160, 6001, "OnSound"), _switch_row("Music", -20, 6002, "OnMusic"),
                            language, _close()])],
        [("m_ButtonSound", "Panel/Sound/Switch"), ("m_ButtonMusic", "Panel/Music/Switch"),
         ("m_ButtonClose", "Panel/ButtonClose")])


def _rate():
    return popup("UI/PopupRateGame", "PopupRateGame", {
        "m_BtnNo": {"path": "Panel/ButtonNo"}, "m_BtnYes": {"path": "Panel/ButtonYes"},
        "m_ButtonClose": {"path": "Panel/ButtonLater"}},
        [blocker(), _panel([label("Title", (0, 380), (800, 100), 6008, upper=True, font=56),
                            label("Message", (0, 120), (800, 300), 6009),
                            button("ButtonYes", (0, -160), (400, 130), "button_green", 6010),
                            button("ButtonNo", (-220, -360), (360, 120), "button_grey", 6011),
                            button("ButtonLater", (220, -360), (360, 120), "button_grey", 6012)])],
        [("m_BtnYes", "Panel/ButtonYes"), ("m_BtnNo", "Panel/ButtonNo"), ("m_ButtonLater", "Panel/ButtonLater")])


def build():
    """Template name -> template."""
    templates = [_message(), _error_network(), _reward_card(), _rewards(), _settings(), _rate()]
    return {template["name"]: template for template in templates}
