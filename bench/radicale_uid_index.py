# Radicale's own file storage, except that a new event's UID is looked up in
# an index kept in memory. Radicale 3.1 reads every event of the calendar to
# check the UID of each new one, so uploading n events one by one costs n²
# reads (0.26 s per upload at 1,500 events): the benchmark of a first sync of
# 10,000 appointments would measure that instead of the client. Radicale
# itself refuses a UID that another event of the calendar has, so each UID
# stands for one href.
from radicale.storage import multifilesystem

_indexes = {}  # collection path -> ({href: uid}, {uid})


class Collection(multifilesystem.Collection):
    def _index(self):
        index = _indexes.get(self.path)
        if index is None:
            uids = {item.href: item.uid for item in self.get_all()}
            index = (uids, set(uids.values()))
            _indexes[self.path] = index
        return index

    def has_uid(self, uid):
        return uid in self._index()[1]

    def upload(self, href, item):
        uploaded = super().upload(href, item)
        uids, known = self._index()
        if href in uids:
            known.discard(uids[href])
        uids[href] = uploaded.uid
        known.add(uploaded.uid)
        return uploaded

    def delete(self, href=None):
        super().delete(href)
        if href is None:
            _indexes.pop(self.path, None)
        else:
            uids, known = self._index()
            known.discard(uids.pop(href, None))


class Storage(multifilesystem.Storage):
    _collection_class = Collection
