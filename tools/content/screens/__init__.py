"""The screens: one module per screen family, each giving its templates (and its labels' texts)."""

from . import framework, lineup, system, talents, tutorial

FAMILIES = {"Framework": framework, "System": system, "Tutorial": tutorial, "LineUp": lineup, "Talents": talents}


def build():
    """Asset path (under assets/, without ".json") -> template file, one file per family."""
    return {f"templates/ui/{family}": {"templates": list(module.build().values())}
            for family, module in FAMILIES.items()}


def template_names():
    return sorted(name for module in FAMILIES.values() for name in module.build())
