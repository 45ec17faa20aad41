#!/usr/bin/env python3
"""Makes the tool's help texts and its man page from docs/cli.md, the one source of both.

    scripts/cli_reference.py            writes cli/reference_texts.inc and
                                        packaging/man/homophon-cli.1.in
    scripts/cli_reference.py --check    writes nothing; exits 1 naming each file that is stale

docs/cli.md keeps a few plain conventions, which this script relies on:
- the first paragraph below the title is the tool's one-line summary; a quoted paragraph ("> ")
  speaks about the page itself and goes nowhere else; the other paragraphs before the first
  "## " heading are the man page's DESCRIPTION;
- "## Commands" holds a "### NAME" per command: a ```text block with its synopsis, a first
  paragraph that is its summary (the line --help lists), further paragraphs, "Options:" with a
  list of "- `--name VALUE`: help", and "Examples:" with paragraphs and ```console blocks;
- "## Options of the tool itself" and "## Exit status" are lists of the same form; an item's
  first paragraph is what --help shows, its further (indented) paragraphs only the man page;
- any other "## " section becomes a man page section of that name.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "docs" / "cli.md"
HELP_OUT = ROOT / "cli" / "reference_texts.inc"
MAN_OUT = ROOT / "packaging" / "man" / "homophon-cli.1.in"
MAN_DATE = "January 2027"


# ---- reading the Markdown ------------------------------------------------------------------

def blocks_of(lines):
    """Headings, paragraphs, list items (with their further paragraphs) and fenced blocks."""
    blocks, i = [], 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
        elif line.startswith("#"):
            level = len(line) - len(line.lstrip("#"))
            blocks.append(("heading", level, line[level:].strip()))
            i += 1
        elif line.startswith("```"):
            info, body = line[3:].strip(), []
            i += 1
            while not lines[i].startswith("```"):
                body.append(lines[i])
                i += 1
            blocks.append(("code", info, body))
            i += 1
        elif line.startswith("- "):
            paragraphs, current = [], [line[2:].strip()]
            i += 1
            while i < len(lines) and (lines[i].startswith("  ") or not lines[i].strip()):
                if not lines[i].strip():
                    if i + 1 < len(lines) and lines[i + 1].startswith("  "):
                        paragraphs.append(" ".join(current))
                        current = []
                    else:
                        break
                else:
                    current.append(lines[i].strip())
                i += 1
            paragraphs.append(" ".join(current))
            blocks.append(("item", [p for p in paragraphs if p]))
        else:
            text = []
            while i < len(lines) and lines[i].strip() and not lines[i].startswith(("#", "```", "- ")):
                text.append(lines[i].strip())
                i += 1
            kind = "quote" if text[0].startswith(">") else "paragraph"
            blocks.append((kind, " ".join(text)))
    return blocks


def list_item(paragraphs):
    """"`--seed N|WORD`: text" into ("--seed N|WORD", first paragraph, further paragraphs)."""
    match = re.match(r"`([^`]+)`: (.*)", paragraphs[0])
    if not match:
        sys.exit(f"docs/cli.md: a list item is not \"`NAME`: text\": {paragraphs[0]}")
    return match.group(1), match.group(2), paragraphs[1:]


def read_reference(text):
    blocks = blocks_of(text.splitlines())
    reference = {"summary": None, "description": [], "commands": [], "tool_synopsis": [],
                 "tool_options": [], "statuses": [], "status_notes": [], "sections": []}
    section = command = part = None
    for block in blocks:
        kind = block[0]
        if kind == "heading":
            level, title = block[1], block[2]
            if level == 2:
                section, command, part = title, None, None
                if title not in ("Commands", "Options of the tool itself", "Exit status"):
                    reference["sections"].append((title, []))
            elif level == 3 and section == "Commands":
                command = {"name": title, "synopsis": [], "summary": None, "text": [],
                           "options": [], "examples": []}
                reference["commands"].append(command)
                part = None
            continue
        if kind == "quote":
            continue
        if kind == "paragraph" and block[1] in ("Options:", "Examples:"):
            part = block[1]
            continue
        if section is None:
            if kind == "paragraph" and reference["summary"] is None:
                reference["summary"] = block[1]
            elif kind == "paragraph":
                reference["description"].append(block[1])
        elif command is not None:
            if kind == "code" and block[1] == "text" and not command["synopsis"]:
                command["synopsis"] = block[2]
            elif part == "Options:" and kind == "item":
                command["options"].append(list_item(block[1]))
            elif part == "Examples:":
                command["examples"].append(block)
            elif kind == "paragraph" and command["summary"] is None:
                command["summary"] = block[1]
            elif kind == "paragraph":
                command["text"].append(block[1])
        elif section == "Options of the tool itself":
            if kind == "code":
                reference["tool_synopsis"] = block[2]
            elif kind == "item":
                reference["tool_options"].append(list_item(block[1]))
        elif section == "Exit status":
            if kind == "item":
                reference["statuses"].append(list_item(block[1]))
            else:
                reference["status_notes"].append(block)
        else:
            reference["sections"][-1][1].append(block)
    return reference


def option_name(usage):
    """"-h, --help" -> "help"; "--seed N|WORD" -> "seed"."""
    return re.search(r"--([a-z0-9-]+)", usage).group(1)


def plain(text):
    """Markdown inline marks off, for the help on a terminal."""
    text = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", text)
    return text.replace("`", "").replace("*", "")


# ---- the help texts as C++ -----------------------------------------------------------------

def cpp_string(text):
    """A C++ literal; bytes beyond ASCII as octal escapes, which never run into what follows."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif char == "\n":
            out.append("\\n")
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def help_examples(command):
    lines = []
    for block in command["examples"]:
        if block[0] == "code" and block[1] == "console":
            lines += ["  " + line for line in block[2] if line.startswith("$ ")]
    return "Examples:\n" + "\n".join(lines) + "\n" if lines else ""


def help_source(reference):
    out = ["// Made by scripts/cli_reference.py from docs/cli.md; edit that page, then run the",
           "// script. The test cli.reference_current fails when this file is stale.",
           "// The literals are written by a script, one form for all, so no raw strings.",
           "// NOLINTBEGIN(modernize-raw-string-literal)", "",
           f"inline constexpr const char* kToolSummary = {cpp_string(plain(reference['summary']))};",
           "", "inline constexpr CommandText kCommandTexts[] = {"]
    for command in reference["commands"]:
        out.append(f"    {{{cpp_string(command['name'])}, {cpp_string(plain(command['summary']))},")
        out.append(f"     {cpp_string(help_examples(command))}}},")
    out += ["};", "", "// The command \"\" is the tool itself; its options stand for every command.",
            "inline constexpr OptionText kOptionTexts[] = {"]
    for command in reference["commands"]:
        for usage, text, _ in command["options"]:
            out.append(f"    {{{cpp_string(command['name'])}, {cpp_string(option_name(usage))},")
            out.append(f"     {cpp_string(plain(text))}}},")
    for usage, text, _ in reference["tool_options"]:
        out.append(f"    {{\"\", {cpp_string(option_name(usage))}, {cpp_string(plain(text))}}},")
    out += ["};", "", "inline constexpr StatusText kStatusTexts[] = {"]
    for status, text, _ in reference["statuses"]:
        out.append(f"    {{{cpp_string(status)}, {cpp_string(plain(text))}}},")
    out += ["};", "", "// NOLINTEND(modernize-raw-string-literal)", ""]
    return "\n".join(out)


# ---- the man page --------------------------------------------------------------------------

ROFF_CHARACTERS = {
    "Ä": r"\(:A", "Ö": r"\(:O", "Ü": r"\(:U", "ä": r"\(:a", "ö": r"\(:o", "ü": r"\(:u",
    "ß": r"\(ss", "„": r"\(Bq", "“": r"\(lq", "”": r"\(rq", "–": r"\(en", "—": r"\(em",
    "…": "...", "×": r"\(mu", "'": r"\(aq",
}


def roff_escape(text):
    out = []
    for char in text:
        if char == "\\":
            out.append(r"\e")
        elif char == "-":
            out.append(r"\-")
        elif char in ROFF_CHARACTERS:
            out.append(ROFF_CHARACTERS[char])
        elif ord(char) > 127:
            out.append(rf"\[u{ord(char):04X}]")
        else:
            out.append(char)
    return "".join(out)


def roff_inline(text):
    """Code in bold, emphasis in italics, links as their text; one sentence a line."""
    text = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", text)
    pieces = text.split("`")
    out = []
    for index, piece in enumerate(pieces):
        if index % 2:
            out.append(r"\fB" + roff_escape(piece) + r"\fP")
        else:
            out.append(re.sub(r"\*([^*]+)\*", r"\\fI\1\\fP", roff_escape(piece)))
    lines = re.sub(r"([a-z0-9)]\.) (?=[A-Z])", "\\1\n", "".join(out)).split("\n")
    return "\n".join(r"\&" + line if line.startswith((".", "'")) else line for line in lines)


def roff_sentence(text):
    """A list item's head as a sentence of its own: a full stop last."""
    return roff_inline(text if text.endswith(".") else text + ".")


def roff_example(lines):
    out = [".PP", ".in +4n", ".EX"]
    for line in lines:
        escaped = roff_escape(line)
        if line.startswith("$ "):
            escaped = r"$ \fB" + escaped[2:] + r"\fP"
        out.append(r"\&" + escaped if escaped.startswith((".", "'")) else escaped)
    return out + [".EE", ".in"]


def roff_blocks(blocks):
    out = []
    for block in blocks:
        if block[0] == "paragraph":
            out += [".PP", roff_inline(block[1])]
        elif block[0] == "code":
            out += roff_example(block[2])
    return out


def roff_synopsis(name, lines):
    out = []
    for line in lines:
        words = line.split(" ")
        head = " ".join(words[: 2 if name else 1])
        out += [f'.SY "{roff_escape(head)}"', roff_escape(" ".join(words[len(head.split()):])), ".YS"]
    return out


def option_tag(usage):
    """"--seed N|WORD" in bold with its value in italics; "-h, --help" both names in bold."""
    if ", " in usage:
        short, long = usage.split(", ")
        return f'.BR {roff_escape(short)} ", " {roff_escape(long)}'
    names, _, value = usage.partition(" ")
    return f'.BI "{roff_escape(names)} " {roff_escape(value)}' if value else f".B {roff_escape(names)}"


def lower_first(text):
    return text[0].lower() + text[1:]


def joined(names):
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def man_options(reference):
    """One entry per option: what it does for each command, commands that share a text merged."""
    entries = {}
    for usage, text, _ in reference["tool_options"]:
        entries.setdefault(option_name(usage), (usage, {}))[1].setdefault(text, [])
    for command in reference["commands"]:
        for usage, text, _ in command["options"]:
            entry = entries.setdefault(option_name(usage), (usage, {}))
            entry[1].setdefault(text, []).append(f"\\fB{command['name']}\\fP")
    out = []
    for usage, texts in entries.values():
        out += [".TP", option_tag(usage)]
        for count, (text, commands) in enumerate(texts.items()):
            if count:
                out.append(".IP")
            prefix = f"For {joined(commands)}: " if commands else ""
            out.append(prefix + roff_inline(text))
    return out


def man_page(reference):
    out = [f'.TH HOMOPHON-CLI 1 "{MAN_DATE}" "homophon @PROJECT_VERSION@" "User Commands"',
           r'.\" Made by scripts/cli_reference.py from docs/cli.md; edit that page instead.',
           ".nh", ".SH NAME", r"homophon-cli \- " + roff_escape(lower_first(reference["summary"].rstrip("."))),
           ".SH SYNOPSIS"]
    for command in reference["commands"]:
        out += roff_synopsis(command["name"], command["synopsis"])
    out += roff_synopsis("", reference["tool_synopsis"])
    out.append(".SH DESCRIPTION")
    for paragraph in reference["description"]:
        out += [".PP", roff_inline(paragraph)]
    out.append(".SH COMMANDS")
    for command in reference["commands"]:
        out += [".TP", f".B {command['name']}", roff_inline(command["summary"])]
        for paragraph in command["text"]:
            out += [".IP", roff_inline(paragraph)]
    out.append(".SH OPTIONS")
    out += man_options(reference)
    out.append(".SH EXIT STATUS")
    for status, text, details in reference["statuses"]:
        out += [".TP", f".B {status}", roff_sentence(text)]
        for detail in details:
            out += [".IP", roff_inline(detail)]
    out += roff_blocks(reference["status_notes"])
    out.append(".SH EXAMPLES")
    for command in reference["commands"]:
        if command["examples"]:
            out += [".SS " + command["name"]] + roff_blocks(command["examples"])
    for title, blocks in reference["sections"]:
        out.append(".SH " + title.upper())
        out += [line.replace(r"\fBhomophon(1)\fP", r"\fBhomophon\fP(1)") for line in roff_blocks(blocks)]
    return "\n".join(out) + "\n"


def main():
    reference = read_reference(SOURCE.read_text(encoding="utf-8"))
    made = {HELP_OUT: help_source(reference), MAN_OUT: man_page(reference)}
    if sys.argv[1:] == ["--check"]:
        stale = [path for path, text in made.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path.relative_to(ROOT)} is stale: run scripts/cli_reference.py", file=sys.stderr)
        return 1 if stale else 0
    for path, text in made.items():
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
