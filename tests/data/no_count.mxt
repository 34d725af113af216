"Name only"
