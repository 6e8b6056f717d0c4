"""Builds the KESU stroke fonts and their tables from hanzi-writer-data."""
