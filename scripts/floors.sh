# The floors of docs/ARCHITECTURE.md, lowest first, one list of top-level folders each: every
# top-level folder of the tree is on exactly one. Sourced by floor-check.sh and rule-check.sh.
# shellcheck shell=bash disable=SC2034
ground="engine"
core="core"
floor1="ui analytics tasks events guide"             # the page kit and the small services
run="level player monsters pickups run visuals"      # the run
services="services"                                  # user record, store, reward grant, clock, net
pages="hud results rewards shop blindbox seasonal weapons outfits home server layout photo taskpages"
top="startup app"
tooling="content testing bench fuzz scripts docs cmake"
# Page folders inside a small service's folder, named by their full paths: a new folder of the
# same name elsewhere is of its parent's floor, and a new subfolder of events/ or guide/ is unknown.
pageSubfolders="events/ranking events/ladder events/pages events/detail events/prize guide/overlay guide/triggers guide/pages"

