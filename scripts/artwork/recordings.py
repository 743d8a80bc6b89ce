def all_recordings():
    raise NotImplementedError
