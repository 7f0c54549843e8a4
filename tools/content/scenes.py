"""The scenes' authored objects in the template form: "Scenes/MainScene", the battlefield the main
scene's builder instantiates.

The camera looks at the field from (0, 0, -20) with the size that shows one screen (10.24 units)
across; the field moves a screen right after a win and left after a loss, so the platform (which
follows the camera at each level's end) spans more than a screen and a half each way. The
background row holds four tiles (the reference tile is the third of the sorted row); a campaign
background per authored world and a mine background per mine world. Heroes stand left of the
centre, one ground and one flying marker per line-up slot; enemies to the right with eight
ground, five flying and two boss slots and a back line for each platform.
"""

from . import economy, enemies, mines
from .templates import LAYERS

NAME = "Scenes/MainScene"
FILE = "templates/Scenes"

CAMERA_Z = -20.0
CAMERA_SIZE = 9.1022  # one screen of 10.24 units across at 1080 x 1920
SCREEN = 10.24
PLATFORM_WIDTH = 3.5 * SCREEN  # the camera and the platform part by at most a screen
PLATFORM_HEIGHT = 2.0
GROUND_Y = 0.0  # the platform's top
FLY_Y = 2.6
TILE_COUNT = 4
TILE_WIDTH = 7.15
LINE_UP_SLOTS = 5
ENEMY_GROUND_SLOTS = 8
ENEMY_FLY_SLOTS = 5
ENEMY_BOSS_SLOTS = 2
PICKUP_LAYER_MASK = [LAYERS["Pickup"]]


def _path(*parts):
    return {"path": "/".join(parts)}


def _marker(name, x, y):
    # the sprite shows the slot while editing; the formation hides it when it reads the markers
    return {"name": name, "position": [x, y, 0],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "marker", "sortingLayerName": "Default"}}]}


def _camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, CAMERA_Z], "components": [
        {"type": "Camera", "fields": {"orthographicSize": CAMERA_SIZE}},
        {"type": "CameraShaker", "fields": {"camTransform": _path("Main Camera"), "shakeAmount": 0.7,
                                            "decreaseFactor": 1.0}},
        {"type": "CameraManager", "fields": {"m_CameraShaker": _path("Main Camera"),
                                             "m_BackgroundManager": _path("Background")}}]}


def _background():
    tiles = [{"name": f"Tile_{i}", "position": [i * TILE_WIDTH - 5.12, 1.751, 100], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "bg_campaign_1", "sortingLayerName": "Background"}}]}
        for i in range(TILE_COUNT)]
    return {"name": "Background", "components": [{"type": "BackgroundManager", "fields": {
        "m_CampaignBGs": [_path("Background", "CampaignBG", f"Tile_{i}") for i in range(TILE_COUNT)],
        # One background a roster world; later worlds repeat them in turn.
        "m_BackgroundSprites": [f"bg_campaign_{world}" for world in range(1, len(enemies.ROSTER) + 1)],
        "m_MineBGSprites": [f"bg_mine_{world}" for world in range(1, mines.MINE_WORLDS + 1)],
        "m_CampaignBG": _path("Background", "CampaignBG"),
        "m_BossFightBG": _path("Background", "BossFightBG"),
        "m_MineBossFightBG": _path("Background", "MineBossFightBG"),
        "m_Platform": _path("Platform")}}],
        "children": [
            {"name": "CampaignBG", "children": tiles},
            {"name": "BossFightBG", "active": False, "position": [0, 1.751, 100], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "bg_boss", "sortingLayerName": "Background"}}]},
            {"name": "MineBossFightBG", "active": False, "position": [0, 1.751, 100], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "bg_mine_1", "sortingLayerName": "Background"}}]}]}


def _platform():
    # the meteor bursts on "Platform", coins bounce once on "Ground": one solid box each
    box = {"type": "BoxCollider2D", "fields": {"size": [PLATFORM_WIDTH, PLATFORM_HEIGHT]}}
    return {"name": "Platform", "tag": "Platform", "layer": LAYERS["Ground"],
            "position": [0, GROUND_Y - PLATFORM_HEIGHT / 2, 0], "components": [box],
            "children": [{"name": "Ground", "tag": "Ground", "layer": LAYERS["Ground"], "components": [box]}]}


def _hero_positions():
    ground = [_marker(f"Ground_{slot}", -1.0 - 0.8 * (slot - 1), GROUND_Y) for slot in range(1, LINE_UP_SLOTS + 1)]
    fly = [_marker(f"Fly_{slot}", -1.0 - 0.8 * (slot - 1), FLY_Y) for slot in range(1, LINE_UP_SLOTS + 1)]
    return {"name": "HeroPositions", "components": [{"type": "HeroPositions", "fields": {
        "m_HeroGroundPositions": [_path("HeroPositions", m["name"]) for m in ground],
        "m_HeroFlyPositions": [_path("HeroPositions", m["name"]) for m in fly]}}],
        "children": ground + fly}


def _enemy_positions():
    ground = [_marker(f"Ground_{i}", 1.0 + 0.5 * (i - 1), GROUND_Y) for i in range(1, ENEMY_GROUND_SLOTS + 1)]
    fly = [_marker(f"Fly_{i}", 1.2 + 0.8 * (i - 1), FLY_Y) for i in range(1, ENEMY_FLY_SLOTS + 1)]
    boss = [_marker(f"Boss_{i}", 3.0 + 1.0 * (i - 1), GROUND_Y) for i in range(1, ENEMY_BOSS_SLOTS + 1)]
    lines = [_marker("GroundBackLine", 4.6, GROUND_Y), _marker("FlyBackLine", 4.6, FLY_Y)]
    return {"name": "EnemyPositions", "components": [{"type": "EnemyPositions", "fields": {
        "m_EnemyGroundPositions": [_path("EnemyPositions", m["name"]) for m in ground],
        "m_EnemyFlyPositions": [_path("EnemyPositions", m["name"]) for m in fly],
        "m_EnemyBossPositions": [_path("EnemyPositions", m["name"]) for m in boss],
        "m_GroundBackLinePosition": _path("EnemyPositions", "GroundBackLine"),
        "m_FlyBackLinePosition": _path("EnemyPositions", "FlyBackLine")}}],
        "children": ground + fly + boss + lines}


def _director():
    director = _path("IngameManager")
    enemies = _path("EnemyPositions")
    return {"name": "IngameManager", "components": [
        {"type": "ItemManager"},
        {"type": "CampaignManager", "fields": {"m_EnemyPoisitons": enemies}},
        {"type": "BossFightManager", "fields": {"m_EnemyPoisitons": enemies}},
        {"type": "MineChallengeManager", "fields": {"m_EnemyPoisitons": enemies}},
        {"type": "HeroManager", "fields": {"m_HeroPoisitons": _path("HeroPositions")}},
        {"type": "TapControl", "fields": {"m_MainCamera": _path("Main Camera")}},
        {"type": "IngameManager", "fields": {
            "m_MainCamera": _path("Main Camera"),
            "m_GoldCastLayerMask": PICKUP_LAYER_MASK,
            "m_CampaignManager": director,
            "m_BossFightManager": director,
            "m_MineChallengeManager": director,
            "m_BackgroundManager": _path("Background"),
            "m_HeroManager": director,
            "m_TapControl": director,
            "m_CameraManager": _path("Main Camera")}}]}


def main_scene():
    return {"name": NAME, "root": {"children": [
        _camera(), _background(), _platform(), _hero_positions(), _enemy_positions(), _director()]}}


def build():
    """Asset path -> document: the scenes' template file."""
    return {FILE: {"templates": [main_scene()]}}
