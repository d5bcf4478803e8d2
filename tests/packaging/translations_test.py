#!/usr/bin/env python3
"""Checks the desktop entry, the AppStream metainfo and the man pages as installed, in every
language: each language's texts are there and are its catalogue's, the validators pass, the
keywords a software centre shows are the desktop menu's, every catalogue holds to its glossary
and to the current English, and each translated man page renders without a warning and gives
its own NAME line.
    translations_test.py BUILD_DIR SOURCE_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

build, source = sys.argv[1], sys.argv[2]
# The languages the game is translated into: each must be in every file.
LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "pl", "ru", "uk", "tr", "zh_CN", "ja", "ar"]
ENTRY_ID = "org.marvolet.Marvolet"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

failures = []


def fail(row, message):
    failures.append(f"{row}: {message}")


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def catalogue(path):
    """The entries of a .po file as (msgid, msgstr, flags), the header left out."""
    text = run("msgcat", "--no-wrap", "--no-location", path, env={**os.environ, "LC_ALL": "C.UTF-8"})
    if text.returncode != 0:
        raise SystemExit(f"{path} does not read: {text.stderr}")
    entries, flags, current, field = [], set(), {}, None
    for line in text.stdout.splitlines() + [""]:
        if line.startswith("#,"):
            flags |= {flag.strip() for flag in line[2:].split(",")}
        elif line.startswith("#~"):
            flags.add("obsolete")
        elif line.startswith(("msgid ", "msgstr ")):
            field, value = line.split(" ", 1)
            current[field] = unquote(value)
        elif line.startswith('"') and field:
            current[field] += unquote(line)
        elif not line.strip():
            if current.get("msgid"):
                entries.append((current["msgid"], current.get("msgstr", ""), flags))
            elif "obsolete" in flags and not current:
                entries.append((None, None, flags))
            flags, current, field = set(), {}, None
    return entries


def unquote(value):
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda match: escapes.get(match.group(1), match.group(0)), value.strip()[1:-1])


def translations(path, row, template):
    """msgid -> msgstr of a catalogue that must be translated whole, to every text of template."""
    result = {}
    entries = catalogue(path)
    for msgid in sorted(template - {msgid for msgid, _, flags in entries if "obsolete" not in flags}):
        fail(row, f"{os.path.basename(path)} lacks {msgid!r}; refresh it from its template")
    for msgid, msgstr, flags in entries:
        if "obsolete" in flags:
            fail(row, f"{os.path.basename(path)} keeps an obsolete entry; refresh it from its template")
        elif "fuzzy" in flags:
            fail(row, f"{os.path.basename(path)}: {msgid!r} is fuzzy, and is left out of the built file")
        elif not msgstr:
            fail(row, f"{os.path.basename(path)}: {msgid!r} is not translated")
        else:
            result[msgid] = msgstr
    return result


def template_ids(path):
    return {msgid for msgid, _, flags in catalogue(path) if "obsolete" not in flags}


def keyword_list(value):
    return value.split(";")[:-1] if value.endswith(";") else None


def glossary(language):
    path = os.path.join(source, "i18n", "glossary", f"{language}.tsv")
    if not os.path.exists(path):
        return []
    rows = []
    with open(path, encoding="utf-8") as file:
        for line in file.read().splitlines()[1:]:
            cells = line.split("\t")
            if len(cells) >= 2 and cells[0] and cells[1]:
                rows.append((cells[0], cells[1]))
    return rows


def holds_term(text, term):
    """Whether text holds term, each word allowed its inflected endings: a Slavic, Turkish or
    Arabic word takes its case endings, which the glossary leaves out."""
    pattern = r"\s+".join(re.escape(word if len(word) <= 3 else word[:max(3, len(word) - 2)]) + r"\w*"
                          for word in term.split())
    return re.search(pattern, text, re.IGNORECASE) is not None


def check_glossary(row, language, english, translated):
    """Every glossary term that the English texts use is used by the translations: the longest
    terms first, so that "Easy" inside "Super Easy" is the level, not a term of its own."""
    english = "\n".join(english)
    translated = "\n".join(translated)
    for term, translation in sorted(glossary(language), key=lambda pair: -len(pair[0])):
        terms = [part.strip() for part in term.split("/")]
        words = [part.strip() for part in translation.split("/")]
        pairs = zip(terms, [[word] for word in words]) if len(terms) == len(words) \
            else [(part, words) for part in terms]
        for english_term, choices in pairs:
            found = re.compile(r"\b" + re.escape(english_term) + r"\b", re.IGNORECASE)
            if not found.search(english):
                continue
            english = found.sub(" ", english)
            if not any(holds_term(translated, choice) for choice in choices):
                fail(row, f"the glossary's {' or '.join(choices)!r} for {english_term!r} is in none of its texts")


with tempfile.TemporaryDirectory() as root:
    installed = run("cmake", "--install", build, "--prefix", "/usr", env={**os.environ, "DESTDIR": root})
    if installed.returncode != 0:
        raise SystemExit(f"cmake --install failed: {installed.stderr}")
    desktop_path = f"{root}/usr/share/applications/{ENTRY_ID}.desktop"
    metainfo_path = f"{root}/usr/share/metainfo/{ENTRY_ID}.metainfo.xml"
    desktop_dir = os.path.join(source, "i18n", "desktop")
    man_dir = os.path.join(source, "i18n", "man")

    # The validators read every language's keys at once, and name the key that fails.
    for command in (["desktop-file-validate", desktop_path],
                    ["appstreamcli", "validate", "--strict", "--no-net", metainfo_path]):
        result = run(*command)
        if result.returncode != 0:
            fail(command[0], result.stdout + result.stderr)

    entry = {}
    with open(desktop_path, encoding="utf-8") as file:
        for line in file.read().splitlines():
            if "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key] = value
    metainfo = ElementTree.parse(metainfo_path).getroot()

    def metainfo_texts(path, language):
        """The texts as gettext reads them: the template's line breaks and indents are one space."""
        return [re.sub(r"[ \t\n]+", " ", element.text or "").strip() for element in metainfo.findall(path)
                if element.get(XML_LANG) == language]

    english_description = metainfo_texts("description/p", None)
    if [key for key in entry if key.startswith("Name[")] or metainfo_texts("name", None) != ["Marvolet"] \
            or [element for element in metainfo.findall("name") if element.get(XML_LANG)]:
        fail("C", "the game's name is translated; it is Marvolet in every language")

    with open(os.path.join(desktop_dir, "LINGUAS"), encoding="utf-8") as file:
        linguas = {line.strip() for line in file if line.strip() and not line.startswith("#")}
    catalogues = {name[:-3] for name in os.listdir(desktop_dir) if name.endswith(".po")}
    for language in sorted(catalogues - linguas):
        fail(language, "i18n/desktop/LINGUAS does not list it, so no file is translated")

    desktop_template = template_ids(os.path.join(desktop_dir, "marvolet-desktop.pot"))
    english_keys = {"GenericName": entry["GenericName"], "Comment": entry["Comment"], "Keywords": entry["Keywords"]}
    english_summary = metainfo_texts("summary", None)[0]

    for language in sorted(set(LANGUAGES) | catalogues):
        row = language
        po = os.path.join(desktop_dir, f"{language}.po")
        if not os.path.exists(po):
            fail(row, "has no i18n/desktop catalogue")
            continue
        translated = translations(po, row, desktop_template)

        for key, english in english_keys.items():
            value = entry.get(f"{key}[{language}]")
            if value is None:
                fail(row, f"the desktop entry has no {key}[{language}]")
            elif value != translated.get(english):
                fail(row, f"{key}[{language}] is {value!r}, not the catalogue's {translated.get(english)!r}")
        for english in (english_keys["Comment"], english_summary, *english_description):
            if translated.get(english) == english:
                fail(row, f"{english!r} is the English copied")

        keywords = keyword_list(entry.get(f"Keywords[{language}]", ""))
        if keywords is None:
            fail(row, "its keywords do not end in ';'")
        else:
            words = [word.strip() for word in keywords]
            if "" in words or len(set(words)) != len(words) or len(words) < 3 or "\\" in "".join(words):
                fail(row, f"its keywords {keywords} are not three or more distinct search words")
            if metainfo_texts("keywords/keyword", language) != keywords:
                fail(row, f"the metainfo's keywords {metainfo_texts('keywords/keyword', language)} "
                          f"are not the desktop entry's {keywords}")

        summary = metainfo_texts("summary", language)
        if summary != [translated.get(english_summary)]:
            fail(row, f"the metainfo's summary is {summary}, not the catalogue's")
        description = metainfo_texts("description/p", language)
        if description != [translated.get(paragraph) for paragraph in english_description]:
            fail(row, f"the metainfo's description is {description}, not the catalogue's paragraphs")

        check_glossary(row, language, [*english_keys.values(), english_summary, *english_description],
                       list(translated.values()))

    # The man page: the English one, and one for each catalogue, which po4a makes only when the
    # catalogue is translated whole.
    man_template = template_ids(os.path.join(man_dir, "marvolet.pot"))
    with open(os.path.join(source, "packaging", "marvolet.6"), encoding="utf-8") as file:
        english_name = re.search(r"^\.SH NAME\n(.*)$", file.read(), re.M).group(1).replace("\\-", "-")
    pages = [("C", f"{root}/usr/share/man/man6/marvolet.6", english_name)]
    for name in sorted(os.listdir(man_dir)):
        if name.endswith(".po"):
            language = name[:-3]
            # po4a makes no page of a catalogue that is not whole.
            translated = translations(os.path.join(man_dir, name), f"man {language}", man_template)
            pages.append((language, f"{root}/usr/share/man/{language}/man6/marvolet.6", translated.get(english_name)))
    for language, page, name_line in pages:
        row = f"man {language}"
        if not os.path.isfile(page):
            fail(row, f"{page[len(root):]} is not installed")
            continue
        text = run("preconv", "-e", "UTF-8", page)
        rendered = run("groff", "-ww", "-z", "-man", "-Tutf8", input=text.stdout)
        if rendered.returncode != 0 or rendered.stderr:
            fail(row, f"groff warns: {rendered.stderr.strip()}")
        manned = run("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page,
                     env={**os.environ, "LC_ALL": "C.UTF-8", "MANWIDTH": "80"})
        if manned.returncode != 0 or manned.stderr:
            fail(row, f"man warns: {manned.stderr.strip()}")
        whatis = run("lexgrog", page)
        expected = f'{page}: "{name_line}"'
        if whatis.stdout.strip() != expected:
            fail(row, f"its NAME line reads {whatis.stdout.strip() or whatis.stderr.strip()!r}, not {expected!r}")
        if language != "C" and name_line == english_name:
            fail(row, "its NAME line is the English one")

# The templates hold the English texts as they are now, so that no catalogue is checked
# against texts the sources no longer have.
with tempfile.TemporaryDirectory() as scratch:
    fresh = os.path.join(scratch, "desktop.pot")
    made = run("xgettext", "--from-code=UTF-8", "-k", "-kGenericName", "-kComment", "-kKeywords", "-o", fresh,
               "packaging/org.marvolet.Marvolet.desktop.in", "packaging/org.marvolet.Marvolet.metainfo.xml.in",
               cwd=source)
    if made.returncode != 0 or template_ids(fresh) != template_ids(os.path.join(source, "i18n/desktop/marvolet-desktop.pot")):
        fail("template", "i18n/desktop/marvolet-desktop.pot is not the sources' texts: "
                         "cmake --build build --target update_desktop_translations")
    # po4a makes the man page's template from its own configuration, in a copy of the sources.
    os.makedirs(os.path.join(scratch, "i18n", "man"))
    os.makedirs(os.path.join(scratch, "packaging"))
    shutil.copy(os.path.join(source, "packaging", "marvolet.6"), os.path.join(scratch, "packaging"))
    shutil.copy(os.path.join(man_dir, "po4a.cfg"), os.path.join(scratch, "i18n", "man"))
    fresh = os.path.join(scratch, "i18n", "man", "marvolet.pot")
    open(fresh, "w").close()
    made = run("po4a", "--no-translations", "i18n/man/po4a.cfg", cwd=scratch)
    if made.returncode != 0 or template_ids(fresh) != template_ids(os.path.join(man_dir, "marvolet.pot")):
        fail("template", "i18n/man/marvolet.pot is not the man page's texts: "
                         "cmake --build build --target update_man_translations")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
if failures:
    sys.exit(1)
print(f"translations: {len(LANGUAGES)} languages in the desktop entry and the metainfo, "
      f"{len(pages) - 1} translated man pages, all valid")
