#!/usr/bin/env python3
"""Writes the action scripts of content/action/ and their folder list from one table of archetypes.

Every action folder the unit, skill and item tables name gets the actions its units play, built from
the archetype of the folder (melee or ranged hunter, melee, ranged or caster monster, boss, minion,
critter, structure), so timings, hit volumes, effects and sounds stay consistent across folders.
The output depends only on the tables and this file: run it again after changing either.

    python3 scripts/gen_actions.py            # rewrites content/action/
    python3 scripts/gen_actions.py --check    # fails when content/action/ is not what it would write
"""
import csv
import os
import sys

from content_sync import sync

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")
TABLES = os.path.join(CONTENT, "tables")
OUT = os.path.join(CONTENT, "action")

# The folder of the display figure built from a character (the shared constants' default).
DEFAULT_HUNTER_FOLDER = "katana"
# Hunter folders whose weapon shoots; every other hunter folder swings a blade.
RANGED_HUNTER_FOLDERS = {"hunter_bow"}
# Tower skill levels a tower hunter can be given.
TOWER_SKILL_LEVELS = 3

# Per element: the missile body, the hit effect and the hit sound.
ELEMENTS = {
    "PHYSICAL": ("m_arrow_1", "vfx_hit_1", "sfx_behit_blade_04"),
    "FIRE": ("m_bullet_fire", "vfx_nova_fire_1", "sfx_explosion_fire_1"),
    "WATER": ("m_bullet_water", "vfx_nova_frost_1", "sfx_explosion_frost_1"),
    "THUNDER": ("m_bullet_lightning_1", "vfx_nova_lightning_1", "sfx_explosion_plasma_1"),
    "HOLY": ("m_bullet_holy", "vfx_nova_holy_1", "sfx_explosion_plasma_1"),
    "DARK": ("m_bullet_dark", "vfx_nova_dark_1", "sfx_explosion_plasma_1"),
}

# The clips of the two body kinds (content/anim/hunter and the monster animator's states).
HUNTER_CLIPS = {"stand": "stand", "run": "run", "attack": "attack_01", "skill": "skill_01", "hit": "hit",
                "die": "die", "win": "win", "ready": "ready"}
MONSTER_CLIPS = {"stand": "stand", "run": "run", "attack": "attack", "skill": "attack", "hit": "hit",
                 "die": "die", "win": "stand", "ready": "stand"}

# The archetypes: reach and timing of the basic blow, whether it flies, and how hard it lands.
#   clips: body kind; style: "box" (blade or claw in front), "missile" (shot at the target),
#   "circle" (burst around the unit); hit: frame of the blow; end: last frame; front/range: the box's
#   reach and half width (or the circle's radius); speed: missile speed; damage: percent.
ARCHETYPES = {
    "melee_hunter": dict(clips=HUNTER_CLIPS, style="box", hit=8, end=18, front=1.6, range=1.2, damage=100),
    "ranged_hunter": dict(clips=HUNTER_CLIPS, style="missile", hit=9, end=18, speed=22, damage=100),
    "melee_monster": dict(clips=MONSTER_CLIPS, style="box", hit=12, end=26, front=1.3, range=1.0, damage=100),
    "ranged_monster": dict(clips=MONSTER_CLIPS, style="missile", hit=14, end=27, speed=12, damage=100),
    "caster_monster": dict(clips=MONSTER_CLIPS, style="circle", hit=15, end=27, range=2.5, damage=100),
    "boss": dict(clips=MONSTER_CLIPS, style="box", hit=15, end=32, front=2.5, range=2.0, damage=120),
    "minion": dict(clips=MONSTER_CLIPS, style="box", hit=9, end=20, front=1.2, range=1.0, damage=100),
    "critter": dict(clips=MONSTER_CLIPS, style="box", hit=10, end=20, front=0.8, range=0.6, damage=10),
    "structure": dict(clips=MONSTER_CLIPS, style="missile", hit=12, end=30, speed=16, damage=100),
}

# Monster skills by the style of their action (the skill row's action name without its number).
# debuff: (kind, seconds, values) put on the struck unit.
MONSTER_SKILLS = {
    "attack": dict(style="box", debuff=None),
    "claw": dict(style="box", debuff=None),
    "bite": dict(style="box", debuff=None),
    "shot": dict(style="missile", debuff=None),
    "spit": dict(style="missile", debuff=("IGNITE", 3, [20])),
    "ray": dict(style="missile", debuff=None),
    "splash": dict(style="circle", debuff=None),
    "stomp": dict(style="circle", debuff=("STUN", 1.5, [])),
    "roar": dict(style="circle", debuff=("DAMAGED", 0.5, [])),
    "flame": dict(style="spread", debuff=("IGNITE", 3, [30])),
}

# Sounds and effects of the shared timelines.
SFX_SWING = "sfx_swing_blade_1"
SFX_SHOT = "sfx_bow_shot_1"
SFX_MONSTER_ATTACK = "sfx_monster_attack_1"
SFX_DIE_HUNTER = "sfx_hunter_die_1"
SFX_DIE_MONSTER = "sfx_monster_die_1"
SFX_SPAWN = "sfx_monster_spawn_1"
SFX_ROAR = "sfx_monster_roar_1"
SFX_DODGE = "sfx_dodge_1"
SFX_CAST = "sfx_skill_cast_1"
VFX_SLASH = "vfx_slash_1"
VFX_SPAWN = "vfx_spawn_1"
VFX_DODGE = "vfx_dodge_dust_1"
VFX_CAST = "vfx_charge_Arcane"
MISSILE_TORNADO = "m_tornado_1"


def read_table(name):
    with open(os.path.join(TABLES, name + ".tsv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def num(v):
    """A number as the files write it: no trailing zeros, no exponent."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    text = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Action:
    """One action file: header resources and the sections, each a list of (element, attributes)."""

    def __init__(self, comment):
        self.comment = comment
        self.resources = []  # (kind, path)
        self.sections = {"active": []}

    def resource(self, kind, path):
        if (kind, path) not in self.resources:
            self.resources.append((kind, path))

    def add(self, section, tag, **attrs):
        self.sections.setdefault(section, []).append((tag, attrs))
        if tag in ("vfx", "weaponVFx"):
            self.resource("effect", "vfx/" + attrs["name"])
        elif tag == "sfx":
            self.resource("sound", "sound/fx/" + attrs["name"])
        elif tag == "missile":
            self.resource("prefab", "model/missile/" + attrs["name"])
            self.resource("effect", "vfx/" + attrs["hitvfx"])
            if "hitsfx" in attrs:
                self.resource("sound", "sound/fx/" + attrs["hitsfx"])
        return self

    def text(self):
        out = ['<?xml version="1.0" encoding="utf-8"?>',
               "<!-- Written by scripts/gen_actions.py from its archetype table; change it there. -->",
               "<!-- " + self.comment + " -->",
               "<action>"]
        if self.resources:
            out.append("  <header>")
            for idx, (kind, path) in enumerate(self.resources):
                out.append('    <%s idx="%d" path="%s"/>' % (kind, idx, path))
            out.append("  </header>")
        for section in sorted(self.sections, key=lambda s: (s != "active", s != "chain", s)):
            out.append("  <%s>" % section)
            # In time order; events of the same frame keep the order they were added in (a linked
            # missile after its parent).
            for element, attrs in sorted(self.sections[section], key=lambda e: float(e[1]["fps"])):
                parts = "".join(' %s="%s"' % (k, num(v) if not isinstance(v, str) else v)
                                for k, v in attrs.items())
                out.append("    <%s%s/>" % (element, parts))
            out.append("  </%s>" % section)
        out.append("</action>")
        return "\n".join(out) + "\n"


# Pieces shared by the timelines -----------------------------------------------------------------


def ani(a, fps, clip, loop=False, speed=1.0, **extra):
    a.add("active", "ani", fps=fps, name=clip, loop=loop, speed=speed, **extra)


def sfx(a, fps, name, section="active"):
    a.add(section, "sfx", fps=fps, name=name, cnt=1, delay=0.0, life=0.0)


def vfx(a, fps, name, y=1.0, z=0.0, scale=1.0, duration=1.0, section="active", **extra):
    a.add(section, "vfx", fps=fps, name=name, node="", attach=False, duration=duration, x=0.0, y=y, z=z,
          scale=scale, **extra)


def hit_reaction(a, element, debuff=None, section="apply"):
    """The struck unit's reaction: the element's burst on its body, its sound, and the state put on it."""
    _, hit_vfx, hit_sfx = ELEMENTS[element]
    vfx(a, 0, hit_vfx, y=1.0, scale=0.6, duration=0.5, section=section)
    sfx(a, 0, hit_sfx, section=section)
    if debuff:
        kind, seconds, values = debuff
        attrs = {"fps": 0, "type": kind, "duration": float(seconds)}
        for i, v in enumerate(values):
            attrs["value%d" % (i + 1)] = float(v)
        a.add(section, "debuff", **attrs)


def missile(a, fps, element, speed, damage=100.0, is_skill=False, section="active", name=None, **extra):
    model, hit_vfx, hit_sfx = ELEMENTS[element]
    attrs = dict(fps=fps, name=name or model)
    attrs.update(extra.pop("first", {}))
    attrs.update(element=element, damage=float(damage), isSkill=is_skill, speed=float(speed), x=0.0, y=1.2,
                 z=0.6, dx=0.0, dy=0.0, dz=1.0, hitvfx=hit_vfx, hitvfxScale=0.8, hitvfxDuration=0.6,
                 hitsfx=hit_sfx)
    attrs.update(extra)
    a.add(section, "missile", **attrs)


# Basic blows --------------------------------------------------------------------------------------


def blow(a, arch, element, style, hit, damage, apply_id=0, is_skill=False, section="active"):
    """The strike of a basic attack or a monster skill at frame hit."""
    if style == "box":
        a.add(section, "judgeBox", fps=hit, element=element, damage=float(damage), isSkill=is_skill,
              applyID=apply_id, frontDist=float(arch.get("front", 1.5)), range=float(arch.get("range", 1.0)),
              duration=0.1, x=0.0, y=0.0, z=0.0)
        vfx(a, hit, VFX_SLASH, y=1.0, z=1.0, scale=arch.get("range", 1.0), duration=0.4, section=section)
    elif style == "circle":
        a.add(section, "judgeCircle", fps=hit, element=element, damage=float(damage), isSkill=is_skill,
              applyID=apply_id, range=float(arch.get("range", 2.5)), duration=0.15, x=0.0, y=0.0, z=1.0)
        vfx(a, hit, ELEMENTS[element][1], y=0.2, z=1.0, scale=arch.get("range", 2.5) / 2, duration=0.8,
            section=section)
    elif style == "missile":
        missile(a, hit, element, arch.get("speed", 15), damage=damage, is_skill=is_skill, section=section,
                applyID=apply_id)
    elif style == "spread":
        # Three shots fanned out in front, the side ones a little later.
        missile(a, hit, element, arch.get("speed", 12), damage=damage, is_skill=is_skill, section=section,
                applyID=apply_id, type="STRAIGHT_DIR", lifeTime=2.0)
        for dx in (-0.4, 0.4):
            missile(a, hit + 2, element, arch.get("speed", 12), damage=damage, is_skill=is_skill,
                    section=section, applyID=apply_id, type="STRAIGHT_DIR", dx=dx, lifeTime=2.0)
    else:
        raise ValueError(style)


def basic_attack(arch, element, is_hunter, number, style=None, debuff=None, clip=None, extra_frames=0):
    style = style or arch["style"]
    clips = arch["clips"]
    a = Action("basic attack %d: %s blow of %s" % (number, style, element))
    hit = arch["hit"] + extra_frames
    a.add("active", "lookAtTarget", fps=0)
    # The hunter's third blow is the heavier finisher of its combo.
    finisher = is_hunter and number == 3
    ani(a, 0, clip or clips["attack"], speed=0.85 if finisher else 1.0)
    if style in ("missile", "spread"):
        sfx(a, hit - 1, SFX_SHOT if is_hunter else SFX_MONSTER_ATTACK)
    else:
        sfx(a, max(hit - 3, 0), SFX_SWING if is_hunter else SFX_MONSTER_ATTACK)
    if finisher and style == "box":
        a.add("active", "move_attack", fps=hit - 3, dist=0.8, duration=3.0, x=0.0, y=0.0, z=1.0)
    blow(a, arch, element, style, hit, arch["damage"] * (1.5 if finisher else 1.0),
         apply_id=1 if finisher else 0)
    if finisher:
        a.add("active", "camShake", fps=hit, duration=0.15, amount=0.2)
    if is_hunter:
        a.add("active", "hitReset", fps=hit + 1)
    a.add("active", "end", fps=arch["end"] + extra_frames)
    hit_reaction(a, element, debuff)
    if finisher:
        hit_reaction(a, element, ("DAMAGED", 0.4, []), section="apply_1")
    return a


# Common unit actions ------------------------------------------------------------------------------


def stand(arch):
    a = Action("standing idle")
    ani(a, 0, arch["clips"]["stand"], loop=True, blendFps=3.0)
    a.add("active", "end", fps=0)
    return a


def run(arch):
    a = Action("running")
    ani(a, 0, arch["clips"]["run"], loop=True, blendFps=3.0)
    a.add("active", "end", fps=0)
    return a


def spawn(arch, state="STAND"):
    a = Action("entering the field, then standing")
    a.add("active", "ignoreDamaged", fps=0, enable=True)
    ani(a, 0, arch["clips"]["stand"], loop=True)
    vfx(a, 0, VFX_SPAWN, y=0.1, scale=1.0, duration=1.0)
    sfx(a, 0, SFX_SPAWN)
    a.add("active", "ignoreDamaged", fps=20, enable=False)
    a.add("active", "end", fps=20, state=state, ani=arch["clips"]["stand"])
    return a


def die(arch, is_hunter):
    a = Action("falling dead")
    a.add("active", "move_stop", fps=0)
    ani(a, 0, arch["clips"]["die"], reset=True)
    sfx(a, 0, SFX_DIE_HUNTER if is_hunter else SFX_DIE_MONSTER)
    a.add("active", "end", fps=30)
    return a


def airborne(arch):
    # The unit's own airborne hop lifts and drops the body; the action only tumbles it.
    a = Action("thrown up and falling back")
    a.add("active", "move_stop", fps=0)
    ani(a, 0, arch["clips"]["hit"], speed=0.5, reset=True)
    a.add("active", "end", fps=18)
    return a


def stun(arch):
    a = Action("dazed in place")
    a.add("active", "move_stop", fps=0)
    ani(a, 0, arch["clips"]["hit"], reset=True)
    ani(a, 6, arch["clips"]["stand"], loop=True, speed=0.3)
    a.add("active", "end", fps=6)
    return a


def damaged(arch):
    a = Action("flinching from a heavy blow")
    ani(a, 0, arch["clips"]["hit"], reset=True)
    a.add("active", "end", fps=9, ani=arch["clips"]["stand"])
    return a


# Hunter actions -----------------------------------------------------------------------------------


def hunter_actions(arch, skills):
    clips = arch["clips"]
    acts = {"stand": stand(arch), "run": run(arch), "spawn": spawn(arch), "die": die(arch, True),
            "airborne": airborne(arch), "stun": stun(arch), "damaged": damaged(arch)}
    for n in (1, 2, 3):
        acts["attack_%d" % n] = basic_attack(arch, "PHYSICAL", True, n)

    a = Action("the display pose")
    ani(a, 0, clips["ready"], loop=True)
    a.add("active", "end", fps=0)
    acts["ready"] = a

    a = Action("dodging: untouchable for a moment")
    ani(a, 0, clips["run"], speed=2.0, reset=True)
    a.add("active", "notarget", fps=0, duration=10.0)
    vfx(a, 0, VFX_DODGE, y=0.1, duration=0.5)
    sfx(a, 0, SFX_DODGE)
    a.add("active", "end", fps=10)
    acts["dodge"] = a

    a = Action("calling the way home")
    ani(a, 0, clips["ready"], loop=True)
    a.add("active", "vfx", fps=0, name=VFX_CAST, node="", attach=True, duration=1.0, x=0.0, y=0.2, z=0.0,
          scale=1.0)
    a.add("active", "end", fps=0)
    acts["casting"] = a

    a = Action("stage won")
    a.add("active", "move_stop", fps=0)
    ani(a, 0, clips["win"], loop=True)
    a.add("active", "end", fps=0)
    acts["clear"] = a

    a = Action("stage lost")
    a.add("active", "move_stop", fps=0)
    ani(a, 0, clips["die"], reset=True)
    a.add("active", "end", fps=0)
    acts["lose"] = a

    a = Action("back on its feet at home")
    ani(a, 0, clips["stand"], loop=True)
    vfx(a, 0, VFX_SPAWN, y=0.1, duration=1.0)
    a.add("active", "notarget", fps=0, duration=30.0)
    a.add("active", "end", fps=20)
    acts["revive"] = a

    # The duel figure: one slash, the winner's and the loser's pose.
    a = basic_attack(ARCHETYPES["melee_hunter"], "PHYSICAL", True, 1)
    a.comment = "the duel figure's slash"
    acts["pvp_slash"] = a
    a = Action("the duel won")
    ani(a, 0, clips["win"], loop=True)
    a.add("active", "end", fps=0)
    acts["pvp_victory"] = a
    a = Action("the duel lost")
    ani(a, 0, clips["die"], reset=True)
    sfx(a, 0, SFX_DIE_HUNTER)
    a.add("active", "end", fps=30)
    acts["pvp_die"] = a

    # The tower hunter's skill by level: more and stronger shots each level.
    elements = ["PHYSICAL", "FIRE", "THUNDER"]
    for level in range(1, TOWER_SKILL_LEVELS + 1):
        element = elements[(level - 1) % len(elements)]
        a = Action("tower skill level %d: %d %s shots" % (level, level, element))
        a.add("active", "target", fps=0, distType="NEAR")
        ani(a, 0, clips["skill"])
        sfx(a, 4, SFX_CAST)
        for i in range(level):
            missile(a, 8 + 3 * i, element, 18, damage=100.0 + 50 * (level - 1), is_skill=True)
        a.add("active", "end", fps=8 + 3 * level + 6)
        hit_reaction(a, element)
        acts["tower_skill_%d" % level] = a

    # The flash run: a cut in passing and a bolt from above.
    a = Action("the flash run's cut in passing")
    ani(a, 0, clips["attack"], speed=1.5)
    sfx(a, 2, SFX_SWING)
    a.add("active", "judgeBox", fps=5, frontDist=2.0, range=1.5, duration=0.1, x=0.0, y=0.0, z=0.0)
    vfx(a, 5, VFX_SLASH, y=1.0, z=1.0, scale=1.5, duration=0.4)
    a.add("active", "end", fps=12)
    hit_reaction(a, "PHYSICAL")
    acts["flash_attack"] = a
    a = Action("the flash run's thunder bolt")
    ani(a, 0, clips["skill"])
    a.add("active", "judgeCircle", fps=10, element="THUNDER", isSkill=True, range=4.0, duration=0.2,
          x=0.0, y=0.0, z=3.0)
    vfx(a, 10, "vfx_nova_lightning_1", y=0.2, z=3.0, scale=2.0, duration=1.0)
    a.add("active", "camShake", fps=10, duration=0.3, amount=0.4)
    a.add("active", "end", fps=24)
    hit_reaction(a, "THUNDER")
    acts["flash_thunder"] = a

    for name in skills:
        acts[name] = hunter_skill(name, clips)
    return acts


def hunter_skill(name, clips):
    a = Action("hunter skill " + name)
    if name == "skill_whirl_slash":
        a.add("active", "movelock", fps=0, lock=True)
        ani(a, 0, clips["skill"])
        for fps in (8, 14, 20):
            sfx(a, fps - 2, SFX_SWING)
            a.add("active", "judgeCircle", fps=fps, isSkill=True, range=2.5, duration=0.1, x=0.0, y=0.0,
                  z=0.0)
            vfx(a, fps, VFX_SLASH, y=1.0, scale=2.5, duration=0.4, ay=float(fps * 12))
        a.add("active", "camShake", fps=20, duration=0.2, amount=0.3)
        a.add("active", "movelock", fps=28, lock=False)
        a.add("active", "end", fps=28)
        hit_reaction(a, "PHYSICAL")
    elif name == "skill_charge":
        # Run at the target; the strike plays as soon as it is within reach.
        a.add("active", "lookAtTarget", fps=0)
        ani(a, 0, clips["run"], loop=True, speed=1.8)
        a.add("active", "ignoreCC", fps=0, duration=0.6)
        a.add("active", "chain_link", fps=0, type="DISTANCE", value=1.5)
        a.add("active", "target_move", fps=0, speed=14.0, duration=12.0, isCheckDist=True)
        a.add("active", "end", fps=14)
        a.add("chain", "move_stop", fps=0)
        a.add("chain", "ani", fps=0, name=clips["attack"], loop=False, speed=1.2, reset=True)
        sfx(a, 2, SFX_SWING, section="chain")
        a.add("chain", "judgeBox", fps=5, isSkill=True, applyID=1, frontDist=2.0, range=1.5, duration=0.1,
              x=0.0, y=0.0, z=0.0)
        vfx(a, 5, VFX_SLASH, y=1.0, z=1.0, scale=1.5, duration=0.4, section="chain")
        a.add("chain", "camShake", fps=5, duration=0.2, amount=0.3)
        a.add("chain", "end", fps=16)
        hit_reaction(a, "PHYSICAL")
        hit_reaction(a, "PHYSICAL", ("KNOCKBACK", 0.2, [30]), section="apply_1")
    elif name == "skill_flame_burst":
        ani(a, 0, clips["skill"])
        a.add("active", "weaponVFx", fps=0, name="vfx_charge_Fire", duration=20.0)
        vfx(a, 0, "vfx_charge_Fire", y=0.5, duration=0.4)
        sfx(a, 4, SFX_CAST)
        a.add("active", "judgeCircle", fps=12, element="FIRE", isSkill=True, range=3.5, duration=0.15,
              x=0.0, y=0.0, z=0.0)
        vfx(a, 12, "vfx_nova_fire_1", y=0.2, scale=2.0, duration=1.0)
        a.add("active", "camShake", fps=12, duration=0.25, amount=0.35)
        a.add("active", "end", fps=26)
        hit_reaction(a, "FIRE", ("IGNITE", 3, [20]))
    elif name == "skill_fire_arrow":
        # One arrow that bursts into two more a moment after leaving the bow.
        a.add("active", "lookAtTarget", fps=0)
        ani(a, 0, clips["skill"])
        sfx(a, 6, SFX_SHOT)
        missile(a, 8, "FIRE", 24, is_skill=True, first={"id": 1}, vfx="vfx_charge_Fire", vfxScale=0.5)
        for dx in (-0.3, 0.3):
            missile(a, 8, "FIRE", 20, is_skill=True, dx=dx, type="STRAIGHT_DIR", lifeTime=1.5, rinkId=1,
                    rinkTime=0.2)
        a.add("active", "end", fps=20)
        hit_reaction(a, "FIRE", ("IGNITE", 2, [15]))
    elif name == "skill_thunder_fall":
        # A bolt dropped on the nearest enemy, stunning what stands under it.
        a.add("active", "target", fps=0, distType="NEAR")
        ani(a, 0, clips["skill"])
        a.add("active", "weaponVFx", fps=0, name="vfx_charge_Lightning", duration=20.0)
        vfx(a, 0, "vfx_charge_Lightning", y=0.5, duration=0.5)
        sfx(a, 4, SFX_CAST)
        missile(a, 12, "THUNDER", 30, is_skill=True, type="FIXED", isPosTarget=True, splashRange=2.0,
                destTime=0.2, castVFx="vfx_nova_lightning_1", castVFxDuration=0.8, castVFxScale=1.5)
        a.add("active", "camShake", fps=16, duration=0.3, amount=0.4)
        a.add("active", "end", fps=26)
        hit_reaction(a, "THUNDER", ("STUN", 1.5, []))
    elif name == "skill_tornado":
        # A whirlwind that runs straight ahead through every enemy and throws it up.
        a.add("active", "lookAtTarget", fps=0)
        ani(a, 0, clips["skill"])
        sfx(a, 6, SFX_CAST)
        missile(a, 10, "THUNDER", 8, is_skill=True, name=MISSILE_TORNADO, type="STRAIGHT", isPiercing=True,
                range=1.5, lifeTime=2.0, tickDmg=False)
        a.add("active", "end", fps=24)
        hit_reaction(a, "THUNDER", ("AIRBORNE", 1.0, []))
    else:
        # A skill row this table does not know yet still gets a plain skill blow.
        ani(a, 0, clips["skill"])
        a.add("active", "judgeCircle", fps=12, isSkill=True, range=2.5, duration=0.1, x=0.0, y=0.0, z=1.0)
        vfx(a, 12, VFX_SLASH, y=1.0, scale=2.0, duration=0.4)
        a.add("active", "end", fps=24)
        hit_reaction(a, "PHYSICAL")
    return a


# Monster actions ----------------------------------------------------------------------------------


def monster_skill_action(arch, element, name, boss):
    """A monster's skill action by its name, e.g. "stomp_01"."""
    kind = name.rsplit("_", 1)[0]
    skill = MONSTER_SKILLS.get(kind, MONSTER_SKILLS["attack"])
    clip = arch["clips"]["attack" if skill["style"] in ("box", "missile") else "skill"]
    a = basic_attack(arch, element, False, 1, style=skill["style"], debuff=skill["debuff"], clip=clip)
    a.comment = "monster skill %s: %s blow of %s" % (name, skill["style"], element)
    if kind == "roar":
        a.add("active", "camShake", fps=arch["hit"], duration=0.4, amount=0.5)
        sfx(a, 0, SFX_ROAR)
    if boss:
        a.add("active", "ignoreCC", fps=0, duration=1.0)
    return a


def monster_actions(arch, element, skill_names, boss=False, tower=False):
    clips = arch["clips"]
    acts = {"stand": stand(arch), "run": run(arch), "spawn": spawn(arch), "die": die(arch, False),
            "airborne": airborne(arch), "stun": stun(arch), "damaged": damaged(arch)}
    # Numbered attacks (lair monsters and the world boss cycle through them): each hits harder.
    for n in (1, 2, 3, 4):
        a = basic_attack(dict(arch, damage=arch["damage"] * (1 + 0.25 * (n - 1))), element, False, n,
                         extra_frames=n - 1)
        a.comment = "numbered attack %d of %s" % (n, element)
        acts["attack_%d" % n] = a

    a = Action("the monster's own burst around itself")
    a.add("active", "movelock", fps=0, lock=True)
    ani(a, 0, clips["skill"], speed=0.8)
    sfx(a, 4, SFX_MONSTER_ATTACK)
    a.add("active", "judgeCircle", fps=16, element=element, range=2.5, duration=0.15, x=0.0, y=0.0, z=0.0)
    vfx(a, 16, ELEMENTS[element][1], y=0.2, scale=1.5, duration=0.8)
    a.add("active", "movelock", fps=30, lock=False)
    a.add("active", "end", fps=30, state="STAND")
    hit_reaction(a, element)
    acts["skill"] = a

    a = Action("enraged: a roar that shakes the ground")
    a.add("active", "ignoreCC", fps=0, duration=1.5)
    ani(a, 0, clips["attack"], speed=0.6)
    sfx(a, 0, SFX_ROAR)
    vfx(a, 6, ELEMENTS[element][1], y=0.2, scale=2.0, duration=1.0)
    a.add("active", "rim", fps=6, element=element)
    a.add("active", "camShake", fps=6, duration=0.5, amount=0.5)
    a.add("active", "end", fps=40)
    acts["rage"] = a

    for name in skill_names:
        acts[name] = monster_skill_action(arch, element, name.replace("boss_", "", 1), boss)

    if tower:
        a = basic_attack(ARCHETYPES["structure"], element, False, 1)
        a.comment = "the tower's shot"
        acts["tower_skill_1"] = a
        a = Action("the tower crumbling")
        ani(a, 0, clips["die"], reset=True)
        vfx(a, 0, ELEMENTS[element][1], y=1.0, scale=2.0, duration=1.5)
        sfx(a, 0, SFX_DIE_MONSTER)
        a.add("active", "camShake", fps=0, duration=0.5, amount=0.6)
        a.add("active", "end", fps=30)
        acts["tower_die"] = a
    return acts


def minion_actions(arch, element):
    acts = {"stand": stand(arch), "run": run(arch), "spawn": spawn(arch), "die": die(arch, False),
            "airborne": airborne(arch), "stun": stun(arch), "damaged": damaged(arch)}
    # The summoned creature's one strike; its state machine dies when it ends.
    a = basic_attack(arch, element, False, 1)
    a.comment = "the summoned creature's strike"
    acts["skill"] = a
    return acts


# Folders from the tables --------------------------------------------------------------------------


def build():
    hunters = read_table("UNIT_HUNTER")
    monsters = read_table("UNIT_MONSTER")
    minions = read_table("UNIT_MINION")
    skills = read_table("SKILL")
    monster_skills = {r["string_idx"]: r for r in read_table("SKILL_MON")}
    items = read_table("ITEM")

    folders = {}  # folder -> {name: Action}
    skill_actions = [r["action_name"] for r in skills if r["action_name"]]

    hunter_folders = [r["action_name"] for r in hunters if r["action_name"]]
    hunter_folders += [r["action_set"] for r in items if r.get("action_set")]
    hunter_folders.append(DEFAULT_HUNTER_FOLDER)
    for folder in hunter_folders:
        if folder in folders:
            continue
        arch = ARCHETYPES["ranged_hunter" if folder in RANGED_HUNTER_FOLDERS else "melee_hunter"]
        folders[folder] = hunter_actions(arch, skill_actions)

    for row in monsters:
        folder = row["action_name"]
        if not folder or folder in folders:
            continue
        element = row["element"] or "PHYSICAL"
        boss = row["rarity"] == "BOSS"
        rows = [monster_skills[k] for k in (row["base_skill"], row["skill_1"], row["skill_2"], row["skill_3"])
                if k in monster_skills]
        names = [("boss_" if boss else "") + r["monster_action_name"] for r in rows]
        base = rows[0] if rows else None
        if boss:
            arch = ARCHETYPES["boss"]
        elif row["kind_name"] == "CHICKEN":
            arch = ARCHETYPES["critter"]
        elif row["kind_name"] == "BRIDGE":
            arch = ARCHETYPES["structure"]
        elif base and float(base["range"] or 0) > 0:
            kind = base["monster_action_name"].rsplit("_", 1)[0]
            arch = ARCHETYPES["caster_monster" if MONSTER_SKILLS.get(kind, {}).get("style") == "circle"
                              else "ranged_monster"]
        else:
            arch = ARCHETYPES["melee_monster"]
        folders[folder] = monster_actions(arch, element, names, boss=boss,
                                          tower=row["kind_name"] == "BRIDGE")

    # The skill rows' own folders hold the actions those rows name, in the element of the first
    # monster row that uses the skill.
    skill_element = {}
    for row in monsters:
        for k in (row["base_skill"], row["skill_1"], row["skill_2"], row["skill_3"]):
            skill_element.setdefault(k, row["element"] or "PHYSICAL")
    for key, row in monster_skills.items():
        folder = row["action_name"]
        if not folder:
            continue
        acts = folders.setdefault(folder, {})
        name = row["monster_action_name"]
        boss = folder.endswith("_boss")
        arch = ARCHETYPES["boss" if boss else "melee_monster"]
        if name not in acts:
            acts[name] = monster_skill_action(arch, skill_element.get(key, "PHYSICAL"), name, boss)

    for row in minions:
        folder = row["action_name"]
        if folder and folder not in folders:
            element = "WATER" if "spirit" in folder else "PHYSICAL"
            folders[folder] = minion_actions(ARCHETYPES["minion"], element)
    return folders


# The folder a unit plays from while turned into another body (the TURNS state) -------------------

TURNED_FOLDERS = {"t_chicken": "critter"}


def turned_actions(folders):
    """A turned unit, hunter or monster, stands, runs, pecks with the numbered attacks and reacts
    like a critter; it cannot use skills while turned."""
    for folder, archetype in TURNED_FOLDERS.items():
        folders[folder] = monster_actions(ARCHETYPES[archetype], "PHYSICAL", [])


def outputs():
    folders = build()
    turned_actions(folders)
    files = {}
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The folders of action scripts, one per element; parsed once at start-up. -->",
             "<!-- Written by scripts/gen_actions.py. -->",
             "<actions>"]
    for folder in sorted(folders):
        lines.append("  <path>action/%s</path>" % folder)
        for name, action in sorted(folders[folder].items()):
            files[os.path.join(folder, name + ".xml")] = action.text()
    lines.append("</actions>")
    files["actionPaths.xml"] = "\n".join(lines) + "\n"
    return files


def main():
    return sync(OUT, outputs(), "content/action", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
