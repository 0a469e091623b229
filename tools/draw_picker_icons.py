# The voucher pickers' row pictures (src/voucher/loadfrom/iconos): 16 x 16 pages, one colour per
# voucher kind, a cross for annulled, a tick for approved. Run inside that folder.
import zlib, struct
def png(name, px):
    raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *px[y][x]) for x in range(16)) for y in range(16))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 16, 16, 8, 6, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')
    open(name + '.png', 'wb').write(data)
T=(0,0,0,0); W=(255,255,255,255); K=(60,60,60,255)
def page(color):
    p=[[T]*16 for _ in range(16)]
    for y in range(1,15):
        for x in range(3,13):
            p[y][x]= K if (x in (3,12) or y in (1,14)) else (color if y<5 else W)
    for y in (7,9,11):
        for x in range(5,11): p[y][x]=(150,150,150,255)
    return p
def mark(p, pts, c):
    for x,y in pts: p[y][x]=c
    return p
cols={'PR':(70,130,200,255),'FC':(40,160,70,255),'NC':(200,60,60,255),'ND':(230,140,30,255),'OT':(130,80,180,255),
      'Generico':(160,160,160,255),'T3':(60,170,170,255),'OC':(180,150,40,255),'OCG':(180,150,40,255),'BONO':(220,90,160,255)}
for k,c in cols.items():
    p=page(c)
    if k=='OCG': mark(p,[(x,y) for x in range(9,15) for y in range(10,16)],(230,200,30,255))
    png(k,p)
p=page((200,200,200,255)); png('Anulado', mark(p,[(i,i) for i in range(2,15)]+[(16-i,i) for i in range(2,15)],(220,0,0,255)))
p=page((200,200,200,255)); png('Aprobado', mark(p,[(4,9),(5,10),(6,11),(7,12),(8,11),(9,10),(10,9),(11,8),(12,7),(13,6),(14,5)],(0,150,0,255)))
