#!/usr/bin/env python3
"""Builds the game's built-in level packs from Debian's word lists.

For every language it writes two files under the output folder:

  <code>/levels.json     {"levels": [level, ...]}, one level per line
  <code>/words_list.txt  every word accepted as a valid word, one per line

The run is deterministic: the same seed and the same installed word lists
give byte-identical files. Python 3 standard library only; the expanded
hunspell forms come from `unmunch` (package hunspell-tools).

See README.md in this folder for the packages and the rebuild command.
"""

from __future__ import annotations

import argparse
import json
import os
import random
import re
import struct
import subprocess
import sys
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from itertools import combinations

DICT_DIR = "/usr/share/dict"
HUNSPELL_DIR = "/usr/share/hunspell"
LOCALE_DIR = "/usr/share/locale"
# The words each language never shows or accepts: denylist/<code>.txt.
DENY_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "denylist")

# Words shorter than this are never crossword or valid words.
MIN_WORD_LENGTH = 3
# The wheel never holds more than seven letters, so no longer word can ever be
# spelled by the player: the valid-word lists stop there too.
MAX_WORD_LENGTH = 7
MIN_WHEEL = 3
MAX_WHEEL = 7
# Largest grid side (rows and columns alike).
MAX_GRID_SIDE = 9

DEFAULT_SEED = 20240611
DEFAULT_COUNT = 1000


@dataclass(frozen=True)
class CommonNouns:
    """How to find the common nouns of a language that capitalises every
    noun (German), where the word lists hold proper nouns in the same form.

    A capitalised dictionary stem is a common noun when its hunspell flags
    give it a noun's paradigm, or when it may end a compound and no list of
    names knows it; see `common_nouns`. The flags are those of the
    dictionary's affix file."""
    # Suffix classes that form a plural or a case other than the genitive -s:
    # -n, -en, -er/-ern, umlaut plurals, -se/-sen/-ses, -in/-innen.
    plural_flags: str
    # Suffix classes of the dative -e and genitive -es, which given names
    # take too ("Georg/EST").
    case_flags: str
    # The suffix class -er/-ern, which also turns a place into its
    # inhabitants ("London/RS": "Londoner"): alone it proves nothing.
    inhabitant_flag: str
    # Suffix classes that together, with no genitive class, make a feminine
    # noun kept without its final -e ("Katz/EP": "Katze", "Katzen").
    feminine_flags: str
    genitive_flags: str
    # The flag of stems that may end a compound in lower case ("Baum/...m":
    # "Apfelbaum"); names of people never carry it, places do.
    compound_flag: str
    # The suffix class -in/-innen of nouns for people: with a stem in -er
    # whose base is a place ("Kölner/F"), an inhabitant.
    person_flag: str
    # Suffix classes whose forms of an admitted noun are valid words.
    form_flags: str
    # Lists of proper nouns: gettext catalogues under LOCALE_DIR whose
    # one-word texts are names (countries, regions, cities), and word lists
    # under DICT_DIR whose capitalised words that are never written in lower
    # case are names (people, places, brands).
    name_catalogues: tuple[str, ...] = ()
    name_lists: tuple[str, ...] = ()


@dataclass(frozen=True)
class Language:
    code: str
    alphabet: str
    vowels: str
    # Word list packages (files under /usr/share/dict).
    common_list: str | None = None   # crossword words as they are (English)
    full_lists: tuple[str, ...] = ()  # valid words
    # Hunspell dictionary (base name under /usr/share/hunspell).
    hunspell: str | None = None
    # Whether the expanded hunspell forms join the valid words.
    use_expanded: bool = False
    # Morphological tags ("po:npr") whose stems are never crossword words.
    excluded_tags: tuple[str, ...] = ()
    # For a language that capitalises its common nouns: how to admit them.
    nouns: CommonNouns | None = None


LANGUAGES: dict[str, Language] = {
    "en": Language(
        code="en",
        alphabet="abcdefghijklmnopqrstuvwxyz",
        vowels="aeiouy",
        common_list="american-english-small",
        full_lists=("american-english-large", "american-english-small"),
    ),
    "de": Language(
        code="de",
        alphabet="abcdefghijklmnopqrstuvwxyzäöüß",
        vowels="aeiouyäöü",
        full_lists=("ngerman",),
        hunspell="de_DE",
        # The expanded de_DE forms include lower-case compound parts that are
        # no words on their own ("abglanz"); the full word list is used alone.
        use_expanded=False,
        nouns=CommonNouns(
            plural_flags="NPRpqQF",
            case_flags="ET",
            inhabitant_flag="R",
            feminine_flags="EP",
            genitive_flags="ST",
            compound_flag="m",
            person_flag="F",
            form_flags="ENPRSTpqQFM",
            name_catalogues=("de/LC_MESSAGES/iso_3166-1.mo",
                             "de/LC_MESSAGES/iso_3166-2.mo",
                             "de/LC_MESSAGES/iso_3166-3.mo",
                             "de/LC_MESSAGES/geonames.mo"),
            name_lists=("american-english-large", "american-english-small"),
        ),
    ),
    "fr": Language(
        code="fr",
        alphabet="abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ",
        vowels="aeiouyàâæéèêëîïôœùûüÿ",
        full_lists=("french",),
        hunspell="fr",
        # unmunch cannot read the two-letter flags of this dictionary.
        use_expanded=False,
        excluded_tags=("po:npr", "po:patr", "po:titr", "po:err", "po:pfx",
                       "po:nb", "po:nbro", "po:loc", "po:symb", "po:abr"),
    ),
    "es": Language(
        code="es",
        alphabet="abcdefghijklmnopqrstuvwxyzáéíóúüñ",
        vowels="aeiouyáéíóúü",
        full_lists=("spanish",),
        hunspell="es_ES",
        use_expanded=True,
    ),
    "pt": Language(
        code="pt",
        alphabet="abcdefghijklmnopqrstuvwxyzáàâãçéêíóôõú",
        vowels="aeiouyáàâãéêíóôõú",
        full_lists=("portuguese",),
        hunspell="pt_PT",
        # The expanded pt_PT forms hold prefix products that are no words.
        use_expanded=False,
    ),
    "it": Language(
        code="it",
        alphabet="abcdefghijklmnopqrstuvwxyzàèéìíîòóùú",
        vowels="aeiouyàèéìíîòóùú",
        full_lists=("italian",),
        hunspell="it_IT",
        use_expanded=True,
    ),
    "ru": Language(
        code="ru",
        alphabet="абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
        vowels="аеёиоуыэюя",
        hunspell="ru_RU",
        use_expanded=True,
    ),
}

# Roman numerals are listed as lower-case words in the English lists.
ROMAN_NUMERAL = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
ROMAN_WORDS = {"mix"}


# --------------------------------------------------------------------------
# Word sources
# --------------------------------------------------------------------------

def acceptable(word: str, lang: Language) -> bool:
    """A lower-case word of the language's letters, of playable length, that
    looks like a word rather than an abbreviation or a numeral."""
    if not MIN_WORD_LENGTH <= len(word) <= MAX_WORD_LENGTH:
        return False
    if any(ch not in lang.alphabet for ch in word):
        return False  # capitals (proper nouns), apostrophes, dots, digits
    if not any(ch in lang.vowels for ch in word):
        return False  # "cpt", "pfft": abbreviations and noises
    if len(set(word)) == 1:
        return False  # "zzz"
    if lang.code == "en" and ROMAN_NUMERAL.match(word) and word not in ROMAN_WORDS:
        return False
    return True


def read_deny_list(code: str) -> set[str]:
    """The language's denied words: slurs, obscenities, sexual and vulgar
    words and insults, one lower-case word per line, "#" comments. None of
    them is ever a crossword or a valid word."""
    path = os.path.join(DENY_DIR, code + ".txt")
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.split("#", 1)[0].strip()
            if word:
                words.add(word)
    return words


def read_word_list(name: str) -> list[str]:
    path = os.path.join(DICT_DIR, name)
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f]


@dataclass
class Hunspell:
    """The parts of a hunspell dictionary this tool needs."""
    dic_path: str
    aff_path: str
    encoding: str
    flag_mode: str
    aliases: list[str]
    # Flags of entries that are never words by themselves.
    special_flags: set[str]
    # Flags of entries that are words only through an affix (which may be
    # empty) or inside compounds.
    affix_flags: set[str]
    # (stem, flags, morphological fields) of every entry.
    entries: list[tuple[str, frozenset[str], str]] = field(default_factory=list)
    # Suffix rules by flag: (letters stripped, letters added, condition on
    # the end of the stem).
    suffixes: dict[str, list[tuple[str, str, re.Pattern]]] = field(default_factory=dict)


def parse_flags(text: str, mode: str, aliases: list[str]) -> frozenset[str]:
    if not text:
        return frozenset()
    if aliases and text.isdigit():
        index = int(text)
        text = aliases[index - 1] if 0 < index <= len(aliases) else ""
    if mode == "long":
        return frozenset(text[i:i + 2] for i in range(0, len(text), 2))
    if mode == "num":
        return frozenset(part for part in text.split(",") if part)
    return frozenset(text)


def split_stem(token: str) -> tuple[str, str]:
    """Splits "stem/flags" at the first slash that is not escaped."""
    i = 0
    while i < len(token):
        if token[i] == "\\":
            i += 2
            continue
        if token[i] == "/":
            return token[:i].replace("\\/", "/"), token[i + 1:]
        i += 1
    return token.replace("\\/", "/"), ""


def load_hunspell(base: str) -> Hunspell:
    aff_path = os.path.join(HUNSPELL_DIR, base + ".aff")
    dic_path = os.path.join(HUNSPELL_DIR, base + ".dic")
    encoding = "iso-8859-1"
    with open(aff_path, "rb") as f:
        raw = f.read()
    for line in raw.splitlines():
        if line.startswith(b"SET "):
            encoding = line.split()[1].decode("ascii")
            break
    encoding = {"microsoft-cp1251": "cp1251", "ISCII-DEVANAGARI": "iso-8859-1"}.get(encoding, encoding)
    aff = raw.decode(encoding)
    flag_mode = "char"
    aliases: list[str] = []
    special: set[str] = set()
    affix_only: set[str] = set()
    for line in aff.splitlines():
        parts = line.split()
        if len(parts) < 2:
            continue
        if parts[0] == "FLAG":
            flag_mode = parts[1]
        elif parts[0] == "AF" and not parts[1].isdigit():
            aliases.append(parts[1])
        elif parts[0] in ("FORBIDDENWORD", "NOSUGGEST"):
            special.add(parts[1])
        elif parts[0] in ("NEEDAFFIX", "ONLYINCOMPOUND"):
            affix_only.add(parts[1])
    if flag_mode.upper() == "UTF-8":
        flag_mode = "char"
    dictionary = Hunspell(dic_path, aff_path, encoding, flag_mode, aliases, special, affix_only)
    for line in aff.splitlines():
        parts = line.split()
        # "SFX flag strip add condition": a rule; "SFX flag Y count": a header.
        if len(parts) >= 5 and parts[0] == "SFX" and not line.startswith("#"):
            strip = "" if parts[2] == "0" else parts[2]
            add = parts[3].split("/")[0]
            add = "" if add == "0" else add
            try:
                condition = re.compile("(?:" + parts[4] + ")$")
            except re.error:
                continue
            dictionary.suffixes.setdefault(parts[1], []).append((strip, add, condition))
    with open(dic_path, encoding=encoding) as f:
        lines = f.read().splitlines()
    for line in lines[1:]:
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("\t"):
            continue
        token, _, morph = line.partition("\t") if "\t" in line else line.partition(" ")
        token = token.strip()
        stem, flags = split_stem(token)
        dictionary.entries.append((stem, parse_flags(flags, flag_mode, aliases), morph))
    return dictionary


def hunspell_base_forms(dictionary: Hunspell, lang: Language,
                        confirmed: bool) -> tuple[set[str], set[str]]:
    """Stems of the dictionary as (inflected, invariable): stems with affix
    flags are the base forms of nouns, verbs and adjectives; stems without
    are invariable words, irregular forms and abbreviations alike, so they
    rank lower. No forbidden or never-suggested entry, none with an excluded
    tag. Stems that need an affix or live only in compounds are kept only
    when a full word list will confirm them (`confirmed`): their affix may be
    empty (French "maison/S.()")."""
    inflected: set[str] = set()
    invariable: set[str] = set()
    for stem, flags, morph in dictionary.entries:
        if flags & dictionary.special_flags:
            continue
        if not confirmed and flags & dictionary.affix_flags:
            continue
        if any(tag in morph.split() for tag in lang.excluded_tags):
            continue
        if acceptable(stem, lang):
            (inflected if flags else invariable).add(stem)
    return inflected, invariable - inflected


def hunspell_expanded_forms(dictionary: Hunspell, lang: Language,
                            unmunch: str) -> set[str]:
    """Every form unmunch derives from the dictionary, filtered."""
    forms = set()
    with subprocess.Popen([unmunch, dictionary.dic_path, dictionary.aff_path],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as proc:
        assert proc.stdout is not None
        for raw in proc.stdout:
            word = raw.decode(dictionary.encoding, errors="replace").strip()
            if acceptable(word, lang):
                forms.add(word)
        if proc.wait() != 0:
            raise RuntimeError(f"{unmunch} failed on {dictionary.dic_path}")
    return forms


def suffixed_forms(dictionary: Hunspell, stem: str, flags: frozenset[str],
                   classes: str) -> set[str]:
    """The forms the suffix rules of `classes` among `flags` make of `stem`
    (one suffix, no prefixes or compounds)."""
    forms = set()
    for flag in sorted(flags & set(classes)):
        for strip, add, condition in dictionary.suffixes.get(flag, ()):
            if condition.search(stem) and stem.endswith(strip):
                forms.add(stem[:len(stem) - len(strip)] + add)
    return forms


def read_catalogue_texts(path: str) -> list[str]:
    """Every translated text of a gettext .mo catalogue."""
    with open(path, "rb") as f:
        data = f.read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, _, translations = struct.unpack(order + "4I", data[4:20])
    texts = []
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i:translations + 8 * i + 8])
        texts.extend(data[offset:offset + length].decode("utf-8").split("\0"))
    return texts


def proper_names(nouns: CommonNouns) -> tuple[set[str], set[str]]:
    """Names as they are written: (places, places and people and brands)."""
    places: set[str] = set()
    for name in nouns.name_catalogues:
        for text in read_catalogue_texts(os.path.join(LOCALE_DIR, name)):
            if text.isalpha():
                places.add(text)
    names = set(places)
    for name in nouns.name_lists:
        words = set(read_word_list(name))
        names.update(w for w in words if w[:1].isupper() and w.lower() not in words)
    return places, names


@dataclass
class CommonNounWords:
    preferred: set[str]  # nouns with a noun's paradigm: crossword words
    other: set[str]      # nouns by the compound flag alone, inhabitants: ranked lower
    forms: set[str]      # every admitted noun and its forms: valid words


def common_nouns(dictionary: Hunspell, lang: Language, listed: set[str]) -> CommonNounWords:
    """The common nouns of a language that capitalises them, lower-cased.

    A candidate is a dictionary stem written with one capital followed by
    lower-case letters (no "BMW", no "McDonald"), of the language's letters
    once lower-cased, that the full word list has in either case (`listed`,
    its words lower-cased); stems that are no words by themselves
    (forbidden, never suggested, needing an affix or living only in
    compounds: "Glüh") are not. Then:

    - preferred: it carries the compound flag and a plural or case suffix
      class (Baum/STpmij, Tisch/EPSTMmij), or, without the compound flag, a
      plural class (Dinar/EPS); given names take at most -s, -e and -es
      (Georg/EST, Peter/SM) and no compound flag; a stem with -e and -en but
      no genitive is feminine and its -e form is preferred too (Katz/EPm:
      "katze");
    - other: it carries the compound flag but only the -s class or none
      (Auto/Sm, Pflege/m), or only the -er class (Loblied/Rm), and no list
      of names knows it: places share these flags (Leipzig/Sm, Prag/RSm);
    - inhabitants (Kölner/FNSm, Bremer, Spanier: a noun for people in -er
      after the name of a place, -en or -ien dropped) are ranked lower;
    - everything else is a proper noun or an abbreviation and left out.

    Valid words are the admitted stems and the forms their noun suffix
    classes make, each confirmed by the full word list."""
    rules = lang.nouns
    assert rules is not None
    places, names = proper_names(rules)
    plural = set(rules.plural_flags) - {rules.inhabitant_flag}
    inflecting = set(rules.plural_flags) | set(rules.case_flags)
    preferred: set[str] = set()
    other: set[str] = set()
    forms: set[str] = set()
    for stem, flags, _ in dictionary.entries:
        if not (stem[:1].isupper() and stem[1:].islower()):
            continue
        if flags & (dictionary.special_flags | dictionary.affix_flags):
            continue
        word = stem.lower()
        if word not in listed or not acceptable(word, lang):
            continue
        compound = rules.compound_flag in flags
        if compound and flags & (inflecting - {rules.inhabitant_flag}):
            rank = preferred
        elif not compound and flags & plural and stem not in names:
            rank = preferred
        elif compound and stem not in names:
            rank = other
        else:
            continue
        if (rank is preferred and rules.person_flag in flags and stem.endswith("er")
                and any(stem[:-2] + end in places for end in ("", "en", "ien"))):
            rank = other  # an inhabitant
        rank.add(word)
        forms.add(word)
        for form in suffixed_forms(dictionary, stem, flags, rules.form_flags):
            if form[1:].islower() and form.lower() in listed and acceptable(form.lower(), lang):
                forms.add(form.lower())
        if set(rules.feminine_flags) <= flags and not flags & set(rules.genitive_flags):
            # -e and -en but no genitive ending: a feminine noun the
            # dictionary keeps without its -e ("Katz/EP": "Katze", "Katzen").
            if word + "e" in forms:
                rank.add(word + "e")
    return CommonNounWords(preferred, other - preferred, forms)


@dataclass
class Vocabulary:
    valid: set[str]
    # Crossword words, most common first: rank 0 words make the wheels and
    # are always tried first, rank 1 words come next.
    common: set[str]
    secondary: set[str]


def build_vocabulary(lang: Language, unmunch: str) -> Vocabulary:
    full: set[str] = set()
    listed: set[str] = set()
    for name in lang.full_lists:
        words = read_word_list(name)
        full.update(w for w in words if acceptable(w, lang))
        if lang.nouns:
            # Case folded: wngerman leaves out a capitalised word whose lower
            # case form it has ("Sonne" for "sonne", "Arm" for "arm").
            listed.update(w.lower() for w in words)

    valid = set(full)
    common: set[str] = set()
    secondary: set[str] = set()
    if lang.common_list:
        common = {w for w in read_word_list(lang.common_list) if acceptable(w, lang)}
    if lang.hunspell:
        dictionary = load_hunspell(lang.hunspell)
        inflected, invariable = hunspell_base_forms(dictionary, lang, confirmed=bool(full))
        if full:
            # The base forms the full list confirms.
            common |= inflected & full
            secondary |= invariable & full
        else:
            # No list to confirm the invariable stems, which hold the
            # abbreviations ("отд"): they are valid words, never crossword
            # words.
            common |= inflected
            valid |= inflected | invariable
        if lang.nouns:
            nouns = common_nouns(dictionary, lang, listed)
            common |= nouns.preferred
            secondary |= nouns.other
            valid |= nouns.forms
        if lang.use_expanded:
            expanded = hunspell_expanded_forms(dictionary, lang, unmunch)
            if full:
                # Entries without affixes that the full list does not know are
                # mostly abbreviations ("adv", "abc"): left out.
                bare = {stem for stem, flags, _ in dictionary.entries if not flags}
                expanded = {w for w in expanded if w not in bare or w in full}
            valid |= expanded
    common &= valid
    secondary = (secondary & valid) - common
    return Vocabulary(valid=valid, common=common, secondary=secondary)


# --------------------------------------------------------------------------
# Crosswords
# --------------------------------------------------------------------------

def signature(word: str) -> str:
    return "".join(sorted(word))


def wheel_of(words: list[str]) -> Counter:
    """The smallest multiset of letters that spells every word."""
    wheel: Counter = Counter()
    for word in words:
        for ch, n in Counter(word).items():
            if n > wheel[ch]:
                wheel[ch] = n
    return wheel


@dataclass
class Placement:
    word: str
    row: int
    col: int
    horizontal: bool

    def cells(self):
        for i, ch in enumerate(self.word):
            if self.horizontal:
                yield (self.row, self.col + i), ch
            else:
                yield (self.row + i, self.col), ch


class Grid:
    def __init__(self) -> None:
        self.letters: dict[tuple[int, int], str] = {}
        self.across: set[tuple[int, int]] = set()  # cells covered by a horizontal word
        self.down: set[tuple[int, int]] = set()    # cells covered by a vertical word
        self.placements: list[Placement] = []
        self.min_r = self.min_c = 10 ** 6
        self.max_r = self.max_c = -10 ** 6

    def bounds_after(self, p: Placement) -> tuple[int, int]:
        end_r = p.row + (0 if p.horizontal else len(p.word) - 1)
        end_c = p.col + (len(p.word) - 1 if p.horizontal else 0)
        rows = max(self.max_r, end_r) - min(self.min_r, p.row) + 1
        cols = max(self.max_c, end_c) - min(self.min_c, p.col) + 1
        return rows, cols

    def crossings(self, p: Placement) -> int:
        """Number of shared cells when the word can go there, else -1.

        The word must keep every other letter apart: its own new cells have
        no letter beside them across its direction, the cells before its
        first and after its last letter stay empty, and every shared cell
        holds the same letter and belongs to a word of the other direction.
        """
        dr, dc = (0, 1) if p.horizontal else (1, 0)
        letters = self.letters
        same = self.across if p.horizontal else self.down
        if (p.row - dr, p.col - dc) in letters:
            return -1
        n = len(p.word)
        if (p.row + dr * n, p.col + dc * n) in letters:
            return -1
        shared = 0
        r, c = p.row, p.col
        for ch in p.word:
            existing = letters.get((r, c))
            if existing is not None:
                if existing != ch or (r, c) in same:
                    return -1
                shared += 1
            elif (r + dc, c + dr) in letters or (r - dc, c - dr) in letters:
                return -1
            r += dr
            c += dc
        return shared

    def place(self, p: Placement) -> None:
        same = self.across if p.horizontal else self.down
        for cell, ch in p.cells():
            self.letters[cell] = ch
            same.add(cell)
            self.min_r = min(self.min_r, cell[0])
            self.max_r = max(self.max_r, cell[0])
            self.min_c = min(self.min_c, cell[1])
            self.max_c = max(self.max_c, cell[1])
        self.placements.append(p)

    def options(self, word: str) -> list[tuple[Placement, int]]:
        """Every valid spot for the word that crosses the grid."""
        found = []
        seen = set()
        for (r, c), ch in self.letters.items():
            if (r, c) in self.across and (r, c) in self.down:
                continue  # already a crossing
            horizontal = (r, c) in self.down  # cross the word that holds it
            for j, wch in enumerate(word):
                if wch != ch:
                    continue
                p = Placement(word, r, c - j, True) if horizontal else Placement(word, r - j, c, False)
                key = (p.row, p.col, p.horizontal)
                if key in seen:
                    continue
                seen.add(key)
                rows, cols = self.bounds_after(p)
                if rows > MAX_GRID_SIDE or cols > MAX_GRID_SIDE:
                    continue
                shared = self.crossings(p)
                if shared > 0:
                    found.append((p, shared))
        return found


def layout(base: str, pool: list[str], rank: dict[str, int], target: int,
           rng: random.Random, attempts: int) -> list[Placement] | None:
    """The most compact crossword of `target` words holding `base`, the rest
    taken from `pool`, lower `rank` first, or None."""
    best = None
    best_score = None
    for _ in range(attempts):
        grid = Grid()
        grid.place(Placement(base, 0, 0, rng.random() < 0.5))
        order = pool[:]
        rng.shuffle(order)
        # Preferred words first; the shuffle only varies within a rank.
        order.sort(key=lambda w: rank[w])
        for word in order:
            if len(grid.placements) >= target:
                break
            options = grid.options(word)
            if not options:
                continue
            def cost(option):
                p, shared = option
                rows, cols = grid.bounds_after(p)
                return (-shared, rows * cols + abs(rows - cols), rng.random())
            grid.place(min(options, key=cost)[0])
        if len(grid.placements) < target:
            continue
        rows = grid.max_r - grid.min_r + 1
        cols = grid.max_c - grid.min_c + 1
        score = (rows * cols + 2 * abs(rows - cols), rng.random())
        if best_score is None or score < best_score:
            best, best_score = grid, score
    if best is None:
        return None
    out = [Placement(p.word, p.row - best.min_r, p.col - best.min_c, p.horizontal)
           for p in best.placements]
    return out


def sub_words(sig: str, by_signature: dict[str, list[str]]) -> list[str]:
    """Every word spelled from a subset of the letters `sig`."""
    found = set()
    for k in range(MIN_WORD_LENGTH, len(sig) + 1):
        for combo in set(combinations(sig, k)):
            found.update(by_signature.get("".join(combo), ()))
    return sorted(found)


def level_plan(index: int) -> tuple[int, int, int]:
    """(wheel letters, fewest words, most words) for a level number."""
    if index < 10:
        return 3, 2, 3
    if index < 25:
        return 4, 3, 3
    if index < 60:
        return 4, 4, 4
    if index < 150:
        return 5, 4, 5
    if index < 350:
        return 6, 4, 6
    if index < 600:
        return 7, 5, 6
    return 7, 5, 7


@dataclass
class Level:
    placements: list[Placement]
    rows: int
    cols: int


@dataclass
class WordIndex:
    """The words of a vocabulary by their sorted letters, and their ranks."""
    crossword_by_sig: dict[str, list[str]]
    common_by_sig: dict[str, list[str]]
    valid_by_sig: dict[str, list[str]]
    rank: dict[str, int]


def index_words(vocab: Vocabulary) -> WordIndex:
    # Wheels come from common words; the pool of words for a wheel holds
    # the crossword words first, other valid words only when needed.
    crossword_by_sig: dict[str, list[str]] = {}
    for w in sorted(vocab.common | vocab.secondary):
        crossword_by_sig.setdefault(signature(w), []).append(w)
    common_by_sig: dict[str, list[str]] = {}
    valid_by_sig: dict[str, list[str]] = {}
    for w in sorted(vocab.common):
        common_by_sig.setdefault(signature(w), []).append(w)
    for w in sorted(vocab.valid):
        valid_by_sig.setdefault(signature(w), []).append(w)
    rank = {w: 0 if w in vocab.common else 1 if w in vocab.secondary else 2
            for w in vocab.valid}
    return WordIndex(crossword_by_sig, common_by_sig, valid_by_sig, rank)


def generate_levels(vocab: Vocabulary, count: int, seed: int,
                    code: str) -> tuple[list[Level], set[str]]:
    """The levels, and the wheels (sorted letters) they use."""
    rng = random.Random(f"{seed}:{code}")
    index_ = index_words(vocab)
    crossword_by_sig = index_.crossword_by_sig
    common_by_sig = index_.common_by_sig
    valid_by_sig = index_.valid_by_sig
    rank = index_.rank

    # Wheels by size, in a seeded order; each wheel serves one level only.
    wheels: dict[int, list[str]] = {}
    for n in range(MIN_WHEEL, MAX_WHEEL + 1):
        sigs = sorted(s for s in common_by_sig if len(s) == n)
        rng.shuffle(sigs)
        wheels[n] = sigs
    used: set[str] = set()

    levels: list[Level] = []
    wheel_size = MIN_WHEEL
    while len(levels) < count:
        index = len(levels)
        planned, lo, hi = level_plan(index)
        wheel_size = max(wheel_size, planned)
        level = None
        while level is None:
            level = make_level(wheel_size, lo, hi, wheels, used, common_by_sig,
                               crossword_by_sig, valid_by_sig, rank, rng)
            if level is None:
                if wheel_size == MAX_WHEEL:
                    raise RuntimeError(f"{code}: no more levels after {index}")
                wheel_size += 1  # harder wheels have more words to offer
        levels.append(level)
    return levels, used


def without(vocab: Vocabulary, denied: set[str]) -> Vocabulary:
    return Vocabulary(valid=vocab.valid - denied, common=vocab.common - denied,
                      secondary=vocab.secondary - denied)


def connected(placements: list[Placement]) -> bool:
    """Whether every word is reached from the first through shared cells."""
    cells = [set(cell for cell, _ in p.cells()) for p in placements]
    reached = {0}
    todo = [0]
    while todo:
        i = todo.pop()
        for j in range(len(placements)):
            if j not in reached and cells[i] & cells[j]:
                reached.add(j)
                todo.append(j)
    return len(reached) == len(placements)


def replace_denied(levels: list[Level], vocab: Vocabulary, denied: set[str],
                   used: set[str], seed: int, code: str) -> tuple[list[Level], int, int]:
    """The levels with no denied word, made from `vocab` (already without
    them): a level that holds one loses it when the rest stays a level of
    the same wheel; else it is laid out again from the same wheel, or from
    an unused wheel of the same size. Every other level stays as it is, so
    a longer deny-list changes only the levels that held its words.

    Returns the levels and how many lost words or were laid out again."""
    index_ = index_words(vocab)
    dropped = rebuilt = 0
    out = []
    for i, level in enumerate(levels):
        words = [p.word for p in level.placements]
        if not denied.intersection(words):
            out.append(level)
            continue
        _, lo, hi = level_plan(i)
        wheel = wheel_of(words)
        sig = "".join(sorted(wheel.elements()))
        kept = [p for p in level.placements if p.word not in denied]
        if len(kept) >= lo and wheel_of([p.word for p in kept]) == wheel and connected(kept):
            candidate = make_grid(kept)
            try:
                check_level(candidate, vocab.valid)
            except AssertionError:
                pass
            else:
                out.append(candidate)
                dropped += 1
                continue
        # Each level draws from its own seeded stream: one replacement
        # never moves another.
        rng = random.Random(f"{seed}:{code}:{i}")
        target = max(lo, min(hi, len(words)))
        others = sorted(s for s in index_.common_by_sig
                        if len(s) == len(sig) and s != sig and s not in used)
        rng.shuffle(others)
        replacement = None
        for by_sig in (index_.crossword_by_sig, index_.valid_by_sig):
            for candidate_sig in [sig] + others:
                if candidate_sig not in index_.common_by_sig:
                    continue  # its only crossword words are denied
                pool = sorted(sub_words(candidate_sig, by_sig), key=lambda w: (index_.rank[w], w))
                if len(pool) < lo:
                    continue
                replacement = fit_wheel(candidate_sig, pool, lo, target,
                                        index_.common_by_sig, index_.rank, rng)
                if replacement:
                    used.add(candidate_sig)
                    break
            if replacement:
                break
        if replacement is None:
            raise RuntimeError(f"{code}: level {i} holds a denied word and has no replacement")
        out.append(replacement)
        rebuilt += 1
    return out, dropped, rebuilt


def make_level(n, lo, hi, wheels, used, common_by_sig, crossword_by_sig,
               valid_by_sig, rank, rng):
    target = rng.randint(lo, hi)
    # Crossword words only first; then other valid words may fill up.
    for by_sig in (crossword_by_sig, valid_by_sig):
        tried = 0
        for sig in wheels[n]:
            if sig in used:
                continue
            pool = sub_words(sig, by_sig)
            # Common words are always preferred where they fit.
            pool = sorted(pool, key=lambda w: (rank[w], w))
            if len(pool) < lo:
                continue
            tried += 1
            if tried > 300:
                break
            level = fit_wheel(sig, pool, lo, target, common_by_sig, rank, rng)
            if level:
                used.add(sig)
                return level
    return None


def fit_wheel(sig, pool, lo, target, common_by_sig, rank, rng):
    """A level of the wheel `sig`, around one of the crossword words it
    spells, with up to `target` and at least `lo` words of `pool` (sorted,
    preferred first), or None."""
    base = rng.choice(common_by_sig[sig])
    rest = [w for w in pool if w != base]
    for want in range(min(target, len(pool)), lo - 1, -1):
        placements = layout(base, rest, rank, want, rng, attempts=12)
        if placements:
            return make_grid(placements)
    return None


def make_grid(placements: list[Placement]) -> Level:
    """The level of these placements, moved to the top left corner, words in
    order of length."""
    top = min(p.row for p in placements)
    left = min(p.col for p in placements)
    placements = sorted((Placement(p.word, p.row - top, p.col - left, p.horizontal) for p in placements),
                        key=lambda p: (len(p.word), p.word))
    rows = max(p.row + (0 if p.horizontal else len(p.word) - 1) for p in placements) + 1
    cols = max(p.col + (len(p.word) - 1 if p.horizontal else 0) for p in placements) + 1
    return Level(placements, rows, cols)


# --------------------------------------------------------------------------
# Output
# --------------------------------------------------------------------------

def level_json(index: int, level: Level) -> dict:
    return {
        "id": str(index),
        "tutorialMessage": "",
        # The letter-wheel tutorial runs on the very first level.
        "alphabetTutorial": index == 0,
        "crossword": {
            "width": level.rows,
            "height": level.cols,
            "list": [
                # From the second level on, the longest word (the last: words go
                # in order of length) carries a coin on each of its letters.
                {"w": p.word, "p": [p.row, p.col], "h": p.horizontal,
                 "isCoinWord": index >= 1 and i == len(level.placements) - 1}
                for i, p in enumerate(level.placements)
            ],
        },
    }


def check_level(level: Level, valid: set[str]) -> None:
    """Asserts the rules every level keeps (the game's tests check them too)."""
    words = [p.word for p in level.placements]
    assert len(set(words)) == len(words)
    assert MIN_WHEEL <= sum(wheel_of(words).values()) <= MAX_WHEEL
    letters: dict = {}
    across: dict = {}
    down: dict = {}
    for i, p in enumerate(level.placements):
        assert p.word in valid and len(p.word) >= MIN_WORD_LENGTH
        for cell, ch in p.cells():
            assert 0 <= cell[0] < level.rows and 0 <= cell[1] < level.cols
            assert letters.setdefault(cell, ch) == ch
            owner = across if p.horizontal else down
            assert cell not in owner
            owner[cell] = i
    for (r, c) in letters:
        if (r, c + 1) in letters:
            assert across.get((r, c)) is not None and across.get((r, c)) == across.get((r, c + 1))
        if (r + 1, c) in letters:
            assert down.get((r, c)) is not None and down.get((r, c)) == down.get((r + 1, c))


def build_language(code: str, seed: int, count: int, out_dir: str, unmunch: str) -> str:
    lang = LANGUAGES[code]
    source = build_vocabulary(lang, unmunch)
    denied = read_deny_list(code)
    # The levels are laid out from every word, as if nothing were denied;
    # then the levels holding a denied word are mended or replaced.
    levels, used = generate_levels(source, count, seed, code)
    vocab = without(source, denied)
    levels, dropped, rebuilt = replace_denied(levels, vocab, denied, used, seed, code)
    for level in levels:
        check_level(level, vocab.valid)
        assert not denied.intersection(p.word for p in level.placements)
    folder = os.path.join(out_dir, code)
    os.makedirs(folder, exist_ok=True)
    lines = [json.dumps(level_json(i, lv), ensure_ascii=False) for i, lv in enumerate(levels)]
    with open(os.path.join(folder, "levels.json"), "w", encoding="utf-8", newline="\n") as f:
        f.write('{"levels": [\n' + ",\n".join(lines) + "\n]}\n")
    with open(os.path.join(folder, "words_list.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(w + "\n" for w in sorted(vocab.valid)))
    sizes = Counter(sum(wheel_of([p.word for p in lv.placements]).values()) for lv in levels)
    words = Counter(len(lv.placements) for lv in levels)
    ranks = Counter(0 if p.word in vocab.common else 1 if p.word in vocab.secondary else 2
                    for lv in levels for p in lv.placements)
    return (f"{code}: {len(levels)} levels, {len(vocab.valid)} valid words "
            f"({len(source.valid) - len(vocab.valid)} denied), "
            f"{len(source.common | source.secondary) - len(vocab.common | vocab.secondary)} crossword words denied; "
            f"{dropped} levels lost a denied word, {rebuilt} were laid out again; "
            f"{len(vocab.common)}+{len(vocab.secondary)} crossword words; "
            f"wheels {dict(sorted(sizes.items()))}; words per level {dict(sorted(words.items()))}; "
            f"words by rank {dict(sorted(ranks.items()))}")


def main() -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--count", type=int, default=DEFAULT_COUNT, help="levels per language")
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "Levels")))
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--unmunch", default="unmunch")
    parser.add_argument("--jobs", type=int, default=len(LANGUAGES))
    args = parser.parse_args()
    codes = [c for c in args.languages.split(",") if c]
    for c in codes:
        if c not in LANGUAGES:
            parser.error(f"unknown language {c}")
    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(build_language, c, args.seed, args.count, args.out, args.unmunch)
                   for c in codes]
        for f in futures:
            print(f.result(), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
