"""The main scene's interface: the main canvas with its event system, the HUD's shell and the
loading overlay. The screen manager is made beside it by the scene (it outlives scene loads, and a
template's child would carry the whole canvas along)."""

from .hudpanels import attach_hud_panels
from .offers import attach_offer_widgets
from . import hud
from .widgets import label, node, rect, stretch

MAIN_CANVAS = "Scenes/MainCanvas"

# Where reward icons and pickups fly on the HUD (top bar: gold and gems; bottom: inventory, box).
HUD_ANCHORS = [
    ("GoldIconPos", (-380, 880)),
    ("GemIconPos", (-80, 880)),
    ("InventoryButtonPos", (-420, -880)),
    ("BoxButtonPos", (420, -880)),
]


def _hud():
    anchors = [node(name, [rect(position, (80, 80))]) for name, position in HUD_ANCHORS]
    panel = attach_hud_panels(node("PanelIngame", [stretch(), hud.component()], anchors + hud.children()))
    attach_offer_widgets(panel)
    # The developer panel covers everything else of the HUD when it is open.
    children = panel["children"]
    children.sort(key=lambda child: child["name"] == "EditorPanel")
    return panel


def _loading():
    overlay = node("Overlay", [stretch(), {"type": "Image", "fields": {"color": "#000000C0"}}],
                   [label("Text", (0, 0), (600, 100), text="Loading", font=56)])
    return node("PanelLoadAds", [stretch(), {"type": "PanelLoadAds", "fields": {
        "m_PanelLoadAds": {"path": "PanelLoadAds/Overlay"},
        "m_TextLoading": {"path": "PanelLoadAds/Overlay/Text"}}}], [overlay])


def build():
    """Template name -> template."""
    root = {
        "components": [
            stretch(),
            {"type": "Canvas", "fields": {"drawnByMainCamera": True}},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            _hud(),
            node("EventSystem", [{"type": "EventSystem"}]),
            _loading(),
        ],
    }
    return {MAIN_CANVAS: {"name": MAIN_CANVAS, "root": root}}
