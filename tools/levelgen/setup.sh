#!/usr/bin/env bash
# Installs the Debian word lists and dictionaries the level generator reads,
# and the lists of place names it keeps out of the German nouns.
# Only needed to rebuild the built-in level packs; the game build never runs it.
set -euo pipefail
apt-get update
apt-get install -y \
  wamerican-small wamerican-large \
  wngerman wfrench wspanish witalian wportuguese \
  hunspell-ru hunspell-de-de hunspell-fr hunspell-es hunspell-it hunspell-pt-pt \
  hunspell-tools \
  iso-codes libgeonames-common
