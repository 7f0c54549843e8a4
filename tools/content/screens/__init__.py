"""The screens: one module per screen family, each giving its templates (and its labels' texts)."""

from . import (equipment, framework, heroes, hudpanels, lineup, mines, mission_popup, missions, offers, results, rewards,
               shop, stones, system, talents, tutorial)

FAMILIES = {"Framework": framework, "HudPanels": hudpanels, "MissionPopup": mission_popup, "Results": results,
            "System": system, "Tutorial": tutorial, "Heroes": heroes, "LineUp": lineup, "Talents": talents,
            "Rewards": rewards, "Mines": mines, "Missions": missions, "Equipment": equipment,
            "Stones": stones, "Shop": shop, "Offers": offers}


def build():
    """Asset path (under assets/, without ".json") -> template file, one file per family."""
    return {f"templates/ui/{family}": {"templates": list(module.build().values())}
            for family, module in FAMILIES.items()}


def documents():
    """The families' other documents (their animators), by asset path."""
    return {path: document for module in FAMILIES.values() if hasattr(module, "documents")
            for path, document in module.documents().items()}


def template_names():
    return sorted(name for module in FAMILIES.values() for name in module.build())

