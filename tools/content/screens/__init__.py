"""The screens: one module per screen family, each giving its templates (and its labels' texts)."""

from . import equipment, framework, system, tutorial

FAMILIES = {"Framework": framework, "System": system, "Tutorial": tutorial, "Equipment": equipment}


def build():
    """Asset path (under assets/, without ".json") -> template file, one file per family."""
    return {f"templates/ui/{family}": {"templates": list(module.build().values())}
            for family, module in FAMILIES.items()}


def template_names():
    return sorted(name for module in FAMILIES.values() for name in module.build())


def assets():
    """The families' other documents (animator controllers): asset path -> document."""
    return {path: document for module in FAMILIES.values() if hasattr(module, "assets")
            for path, document in module.assets().items()}
