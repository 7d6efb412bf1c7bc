#!/usr/bin/env python3
"""Writes whole_game.script: a whole game through the menus for rozov-headless.

Main menu, help pages, credits, highscore table, load list, game set-up, play with board
clicks and give-backs, the pause menu with options and saving, and give-backs until the
credits run out, the highscore name entry and the close through the quit button. Steps
are spaced generously so that every panel has arrived before the next click.
"""
import sys

lines = []
tick = 60


def at(gap):
    global tick
    tick += gap
    return tick


def click(x, y, gap=70):
    t = at(gap)
    lines.append(f"{t} move {x} {y}")
    lines.append(f"{t + 1} down left")
    lines.append(f"{t + 3} up left")


def right(x, y, gap=40):
    t = at(gap)
    lines.append(f"{t} move {x} {y}")
    lines.append(f"{t + 1} down right")
    lines.append(f"{t + 2} up right")


def key(name, gap=40):
    lines.append(f"{at(gap)} key {name}")


def char(c, gap=6):
    lines.append(f"{at(gap)} char {c}")


def comment(text):
    lines.append(f"# {text}")


def field(c, r):
    return 72 + 55 * c + 25, 127 + 55 * r + 25


comment("help pages: two forward, one back, close")
click(183, 316)
click(684, 527, 90)
click(684, 527, 40)
click(648, 527, 40)
click(598, 530, 40)
comment("credits: let the roll run, close")
click(307, 316, 90)
click(697, 518, 300)
comment("highscore table: switch its views, close")
click(245, 276, 90)
click(226, 105, 90)
click(460, 127, 40)
key("SPACE")
right(300, 300)
click(395, 488, 40)
comment("load list: switch the rows' view, close")
click(245, 196, 90)
key("SPACE", 80)
click(184, 506, 40)
comment("options from the main menu: a design, a check box, OK")
click(245, 236, 90)
click(290, 188, 90)
click(290, 347, 40)
click(351, 457, 40)
click(351, 457, 40)
click(531, 507, 40)
comment("game set-up: CLASSIC, MOEILIJK, then start")
click(245, 156, 90)
click(282, 317, 90)
click(291, 453, 30)
click(208, 258, 30)
click(282, 317, 30)
click(500, 523, 30)
comment("play: clicks over the board, a give-back, function keys")
tick += 90
for c, r in [(5, 3), (6, 3), (5, 4), (4, 3), (6, 4), (5, 2), (7, 3), (3, 3), (5, 5)]:
    x, y = field(c, r)
    click(x, y, 35)
right(400, 300, 60)
key("F6", 30)
key("F5", 10)
comment("pause menu: options, back; save into slot 3 with its question and notice")
key("ESCAPE", 80)
click(245, 276, 90)
click(466, 448, 90)
click(466, 448, 30)
click(531, 507, 30)
click(245, 236, 90)
click(400, 77 + 45 * 3 + 20, 90)
click(358, 364, 90)
comment("the saving notice closes by itself; continue the game")
click(245, 156, 330)
comment("give stones back until the credits run out")
for _ in range(40):
    right(400, 300, 45)
comment("game over box, then the highscore entry: a name and Enter")
tick += 400
for c in "TESTER":
    char(c)
key("RETURN", 20)
comment("close the highscore table, then quit from the main menu")
click(395, 488, 80)
click(247, 387, 120)

sys.stdout.write("# A whole game for rozov-headless (written by make_script.py).\n")
sys.stdout.write("\n".join(lines) + "\n")
sys.stderr.write(f"last event at tick {tick + 3}\n")
