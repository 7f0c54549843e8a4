"""Description texts of the ten achievements and the 23 main-quest kinds."""

ACHIEVEMENTS = [
    "Pass level {0}", "Defeat {0} enemies", "Defeat {0} bosses", "Level up heroes {0} times",
    "Raise a hero to rank {0}", "Spin the lucky wheel {0} times", "Open {0} normal boxes",
    "Open {0} epic boxes", "Challenge the boss {0} times", "Upgrade equipment {0} times",
]

QUESTS = [
    "Pass level {0}", "Defeat {0} enemies", "Defeat {0} bosses", "Level up heroes {0} times",
    "Open {0} video boxes", "Spin the lucky wheel {0} times", "Challenge the boss {0} times",
    "Collect {0} gold", "Collect {0} skill points", "Have {0} heroes at level {1} or higher",
    "Open {0} normal boxes", "Claim {0} mine bags", "Unlock {0} new mine floors", "Enhance equipment {0} times",
    "Upgrade equipment {0} times", "Collect {0} essence", "Upgrade a weapon {0} times",
    "Upgrade a helmet {0} times", "Upgrade an armor {0} times", "Upgrade boots {0} times",
    "Get {0} {1} power rolls", "Get {0} {1} power rolls", "Get {0} {1} power rolls",
]

ACHIEVEMENT_TEXT_FIRST = 3700
QUEST_TEXT_FIRST = 3800


def build(book):
    achievements = [{"ID": str(i), "TextID": str(book.add(ACHIEVEMENT_TEXT_FIRST + i, text))}
                    for i, text in enumerate(ACHIEVEMENTS, 1)]
    quests = [{"ID": str(i), "TextID": str(book.add(QUEST_TEXT_FIRST + i, text))} for i, text in enumerate(QUESTS, 1)]
    return {"Achievement": achievements, "Quest": quests}
