"""Generators of the authored content; see tools/gen_content.py."""
