"""Small builders of widget objects in the template form, shared by the screen families."""

STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def rect(position=(0, 0), size=(100, 100), **extra):
    fields = {"anchoredPosition": list(position), "sizeDelta": list(size)}
    fields.update(extra)
    return {"type": "RectTransform", "fields": fields}


def stretch():
    return {"type": "RectTransform", "fields": dict(STRETCH)}


def node(name, components, children=None, active=True):
    result = {"name": name, "components": components}
    if not active:
        result["active"] = False
    if children:
        result["children"] = children
    return result


def label(name, position, size, text_id=None, text="", upper=False, font=40):
    """A text; with a text id its words come from the game texts in the player's language."""
    components = [rect(position, size), {"type": "Text", "fields": {"text": text, "fontSize": font, "raycastTarget": False}}]
    if text_id is not None:
        fields = {"id": text_id}
        if upper:
            fields["IsUppercase"] = True
        components.append({"type": "UIGameText", "fields": fields})
    return node(name, components)


def image(name, position, size, sprite=None, color=None, raycast=False):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    return node(name, [rect(position, size), {"type": "Image", "fields": fields}])


def button(name, position, size, sprite, text_id, method=None, target=""):
    """A button with its label; with a method, a click calls it on the target object."""
    button_fields = {}
    if method:
        button_fields["onClick"] = [{"target": target, "method": method}]
    return node(name, [rect(position, size), {"type": "Image", "fields": {"sprite": sprite}},
                       {"type": "Button", "fields": button_fields}],
                [label("Label", (0, 0), size, text_id=text_id, upper=True)])


def blocker():
    """The dimmed full-screen back of a popup; it takes the taps meant for what lies below."""
    return node("Blocker", [stretch(), {"type": "Image", "fields": {"color": "#000000A0"}}])


def popup(name, screen_type, fields, children, object_fields=(), fading=True):
    """A popup's root: full screen, a canvas group for its fade, its screen component."""
    screen_fields = dict(fields)
    if not fading:
        screen_fields["IsUsingFading"] = False
    components = [stretch(), {"type": "CanvasGroup"}, {"type": screen_type, "fields": screen_fields}]
    if object_fields:
        components.append({"type": "ObjectFields", "fields": {
            "fields": [{"name": field, "object": {"path": path}} for field, path in object_fields]}})
    return {"name": name, "root": {"components": components, "children": children}}
