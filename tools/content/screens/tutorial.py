"""The tutorial overlay: a see-through popup whose pointer the code moves onto the marked button."""

from .widgets import image, node, popup


def build():
    """Template name -> template."""
    pointer = node("Pointer", [{"type": "RectTransform", "fields": {"sizeDelta": [160, 160]}},
                               {"type": "Image", "fields": {"sprite": "tutorial_hand", "raycastTarget": False}}])
    dim = image("Dim", (0, 0), (0, 0), color="#00000060", raycast=True)
    dim["components"][0]["fields"].update({"anchorMin": [0, 0], "anchorMax": [1, 1]})
    template = popup("UI/PopupTutorial", "PopupTutorial", {
        "IsAvoidBackKey": True, "tutorialPointer": {"path": "Pointer"}}, [dim, pointer])
    return {template["name"]: template}
