// placeholder translation unit; replaced by the subsystem's sources
