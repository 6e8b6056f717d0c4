"""The recorded voice: reading, checking and storing the audio-cmn recordings."""
